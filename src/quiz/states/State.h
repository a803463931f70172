#pragma once

#include "platform/Behaviour.h"

class QuizController;

/// A step of a quiz. Its screen shows while it is `current`.
class State : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizState)
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool current READ IsCurrent NOTIFY currentChanged)

public:
    using Behaviour::Behaviour;

    bool IsCurrent() const { return m_current; }

signals:
    void currentChanged();
    /// Something that `NeedsFrames` depends on has changed.
    void flagsChanged();

protected:
    virtual void EnterState() = 0;
    /// Called each frame while `NeedsFrames`. Gives the state to go to, or null to stay.
    virtual State* UpdateState() = 0;
    virtual void ExitState() = 0;
    /// False while the state only waits for the child, so that a still screen costs nothing.
    virtual bool NeedsFrames() const = 0;

    void Start() override;
    void SetFlag(bool& flag, bool value) { Assign(flag, value, &State::flagsChanged); }

    QuizController* quizController = nullptr;

private:
    friend class StateMachine;
    void SetCurrent(bool current) { Assign(m_current, current, &State::currentChanged); }

    bool m_current = false;
};
