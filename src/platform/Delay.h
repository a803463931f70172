#pragma once

#include "platform/Behaviour.h"

/// QML's timer on game time. It counts only while it is active, and starts afresh each time it becomes so.
class Delay : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double seconds MEMBER seconds)
    Q_PROPERTY(bool repeat MEMBER repeat)
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)

public:
    using Behaviour::Behaviour;

    bool IsRunning() const { return m_running; }
    void SetRunning(bool running);
    Q_INVOKABLE void Restart();

    double seconds = 1;
    bool repeat = false;

signals:
    void runningChanged();
    void triggered();

protected:
    void OnEnable() override;

private:
    Routine Count();

    bool m_running = false;
};
