#pragma once

#include <QQmlEngine>

/// Moves an avatar about its scene: the scene answers `triggered` with an animation of `length` seconds.
class MovementAnimator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double length MEMBER length NOTIFY lengthChanged)

public:
    using QObject::QObject;

    double length = 0;

signals:
    void triggered(const QString& trigger);
    void lengthChanged();
};
