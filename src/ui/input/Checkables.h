#pragma once

#include <QQmlEngine>
#include <QQuickItem>

/// Turns checkable controls on and off. It writes `checked` the way C++ does, so a binding on it stays: once
/// what the binding follows changes, that decides again.
class Checkables : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// What a tap does: turns a checkable control on or off, except one that is on and `autoExclusive`, which
    /// only a sibling turns off. True if it changed.
    Q_INVOKABLE static bool Next(QQuickItem* control);
    /// Turns off the `autoExclusive` siblings of a control that is on.
    Q_INVOKABLE static void Exclude(QQuickItem* control);
};
