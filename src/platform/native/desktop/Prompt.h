#pragma once

#include "platform/Platform.h"

#include <QPointer>
#include <QQmlEngine>

/// The state of a dialog that the app draws in place of a phone's. It serves one caller at a time: a new
/// question cancels the one before.
class Prompt : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

public:
    bool IsOpen() const { return bool(m_fail); }
    Q_INVOKABLE void Cancel() { Fail(Error::Cancelled()); }

signals:
    void openChanged();

protected:
    /// Shows the dialog until `answer`, which this renews, is given or its task is dropped.
    template <class T>
    Task<T> Open(Promise<T>& answer)
    {
        Cancel();
        answer = {};
        m_fail = [answer](Error error) { answer.Finish(std::move(error)); };
        answer.OnEnd([self = QPointer(this)] {
            if (self)
                self->Close();
        });
        emit openChanged();
        return answer.GetTask();
    }

    void Fail(Error error)
    {
        if (const auto fail = m_fail)
            fail(std::move(error));
    }

    virtual void Close()
    {
        m_fail = nullptr;
        emit openChanged();
    }

private:
    std::function<void(Error)> m_fail;
};
