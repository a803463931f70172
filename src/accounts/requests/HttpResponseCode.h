#pragma once

#include <QQmlEngine>

/// One answer that an endpoint is expected to give, and what the user is told about it.
class HttpResponseCode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int code MEMBER code)
    Q_PROPERTY(bool isSuccess MEMBER isSuccess)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool shouldWarn MEMBER shouldWarn)
    Q_PROPERTY(bool canQuit MEMBER canQuit)
    Q_PROPERTY(bool canRetry MEMBER canRetry)

public:
    using QObject::QObject;

    int code = 0;
    bool isSuccess = false;
    /// A text key. Empty: the general text, with the code.
    QString message;
    bool shouldWarn = true;
    bool canQuit = false;
    bool canRetry = false;
};
