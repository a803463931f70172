#pragma once

#include "media/carousel/AMediaStepper.h"

/// Steps through a media row on a quick horizontal swipe anywhere on the screen, other than along a slider
/// or over the browser.
class SwipeMedia : public AMediaStepper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double swipeThreshold MEMBER swipeThreshold)
    Q_PROPERTY(double timeThreshold MEMBER timeThreshold)

public:
    using AMediaStepper::AMediaStepper;

    Q_INVOKABLE void OnSwipeRight() { ClickPrevious(); }
    Q_INVOKABLE void OnSwipeLeft() { ClickNext(); }

    /// A swipe goes further than this many pixels, in no more than this many seconds.
    double swipeThreshold = 50;
    double timeThreshold = 0.3;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Press {
        double x;
        double time;
    };

    void CheckSwipe(const Press& press, double releaseX);

    std::optional<Press> m_press;
};
