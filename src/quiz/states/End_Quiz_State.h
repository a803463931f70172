#pragma once

#include "quiz/play/Star.h"
#include "quiz/states/State.h"

/// The end screen, with the run's score, points, coins and stars. It never ends by itself.
class End_Quiz_State : public State
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Star* star MEMBER star)

public:
    using State::State;

    Q_INVOKABLE void Next();

    Star* star = nullptr;

signals:
    /// The child has seen the score and wants to leave.
    void finished();

protected:
    void EnterState() override;
    State* UpdateState() override { return nullptr; }
    void ExitState() override { star->DisplayStart(0); }
    bool NeedsFrames() const override { return false; }
};
