#pragma once

#include "platform/Behaviour.h"

/// Checks one field's text when it is asked to.
class RegexChecker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inputfield MEMBER inputfield)
    Q_PROPERTY(QString regex MEMBER regex)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE bool Check();
    /// Disconnects `RegexMatch` and `RegexUnmatch`.
    Q_INVOKABLE void RemoveAllListener();

    /// The component's own item unless set.
    QQuickItem* inputfield = nullptr;
    /// Searched for, with Unicode classes; it brings its own anchors. Empty: the text must not be empty.
    QString regex;

protected:
    virtual bool Accepts(const QString& text) const;

signals:
    // For the scene.
    void regexMatch();
    void regexUnmatch();
    // For other components, after the scene's.
    void RegexMatch();
    void RegexUnmatch();
};
