/*
 * Notes where and when the pointer goes down and comes up, and on release compares the two to tell
 * a swipe's direction.
 */
#include "ui/input/Swipe.h"

#include "platform/Clock.h"
#include "ui/Log.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

void Swipe::CheckSwipe()
{
    // A stroke that takes exactly the threshold still counts.
    if (m_fingerUpTime - m_fingerDownTime > timeThreshold)
        return;
    // A touch may be reported again as a mouse release, which must find no distance left.
    const QPointF stroke = m_releasedAt - std::exchange(m_pressedAt, m_releasedAt);

    // The axes are tested apart: with a threshold of 50, a stroke of (80, -60) emits both
    // leftToRight() and bottomToTop(). A distance of exactly 50 is no swipe.
    if (stroke.x() > swipeThreshold) {
        qCInfo(logUi) << "Swipe left to right";
        emit leftToRight();
    } else if (stroke.x() < -swipeThreshold) {
        qCInfo(logUi) << "Swipe right to left";
        emit rightToLeft();
    }
    if (stroke.y() < -swipeThreshold) {
        qCInfo(logUi) << "Swipe bottom to top";
        emit bottomToTop();
    } else if (stroke.y() > swipeThreshold) {
        qCInfo(logUi) << "Swipe top to bottom";
        emit topToBottom();
    }
}

void Swipe::Awake()
{
    const auto* input = &ExtendedStandaloneInputModule::Get();
    connect(input, &ExtendedStandaloneInputModule::pointerPressed, this, [this](QPointF position) {
        if (!IsActive())
            return;
        // Both points start out equal, so a CheckSwipe() call before the release finds no
        // distance.
        m_pressedAt = m_releasedAt = position;
        m_fingerDownTime = Clock::Get().RealTime();
    });
    connect(input, &ExtendedStandaloneInputModule::pointerReleased, this, [this](QPointF position) {
        if (!IsActive())
            return;
        m_releasedAt = position;
        m_fingerUpTime = Clock::Get().RealTime();
        CheckSwipe();
    });
}
