#pragma once

#include "platform/Behaviour.h"

/// Reports quick strokes anywhere on the screen. A diagonal one counts for both directions.
class Swipe : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double swipeThreshold MEMBER swipeThreshold)
    Q_PROPERTY(double timeThreshold MEMBER timeThreshold)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void CheckSwipe();

    double swipeThreshold = 50; ///< Window pixels.
    double timeThreshold = 0.3;

signals:
    void leftToRight();
    void rightToLeft();
    void topToBottom();
    void bottomToTop();

protected:
    void Awake() override;

private:
    QPointF m_pressedAt;
    QPointF m_releasedAt;
    double m_fingerDownTime = 0;
    double m_fingerUpTime = 0;
};
