#pragma once

#include "platform/Behaviour.h"

/// Says when its item has been in view for `restAfter` seconds without a press, a drag, a wheel or a key in
/// the app, so that what moves there only to look alive can come to rest and the screen stop drawing.
/// Input, or the item's return to view, ends the rest at once and counts afresh.
class RestWatch : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double restAfter MEMBER restAfter)
    Q_PROPERTY(bool resting READ IsResting NOTIFY restingChanged)

public:
    using Behaviour::Behaviour;

    bool IsResting() const { return m_resting; }

    /// Real seconds, which a paused game does not hold back.
    double restAfter = 20;

signals:
    void restingChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Routine CountDown();
    void Wake();

    double m_lastInput = 0;
    bool m_resting = false;
    RoutineHandle m_countDown;
};
