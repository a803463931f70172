/*
 * Watches the pointer events of the whole application while active, pairs each release with the
 * last press, and turns a quick, long enough horizontal move into a step. It consumes no event, so
 * taps still reach the buttons.
 */
#include "media/carousel/SwipeMedia.h"

#include "media/Log.h"
#include "media/web/WebviewController.h"
#include "platform/Clock.h"

#include <QQuickWindow>

void SwipeMedia::OnEnable()
{
    qApp->installEventFilter(this);
}

void SwipeMedia::OnDisable()
{
    qApp->removeEventFilter(this);
    m_press.reset();
}

bool SwipeMedia::eventFilter(QObject* watched, QEvent* event)
{
    // An event is delivered to the window and then to items in it; taking the window's alone
    // avoids handling it twice.
    if (!event->isPointerEvent() || watched != Item()->window())
        return false;
    const auto* pointer = static_cast<QPointerEvent*>(event);
    // Mouse moves carry no button, so they end here too.
    if (pointer->isSinglePointEvent() && static_cast<QSinglePointEvent*>(event)->button() != Qt::LeftButton)
        return false;

    for (const auto& point : pointer->points()) {
        const double x = Item()->mapFromScene(point.scenePosition()).x();
        if (point.state() == QEventPoint::Pressed) {
            m_press = {x, Clock::Get().RealTime()};
        } else if (point.state() == QEventPoint::Released) {
            // Taking the press away makes a lift count once, even if it is reported as a touch and as a
            // click.
            const auto press = std::exchange(m_press, std::nullopt);
            // A drag that a slider holds moves the slider, not the row.
            const QObject* held = pointer->exclusiveGrabber(point);
            if (press && !(held && held->inherits("QQuickSlider")))
                CheckSwipe(*press, x);
        }
    }
    return false;
}

void SwipeMedia::CheckSwipe(const Press& press, double releaseX)
{
    if (const auto* browser = WebviewController::Instance(); browser && browser->IsOpen())
        return;
    const double moved = releaseX - press.x;
    const bool quick = Clock::Get().RealTime() - press.time <= timeThreshold;
    // From 300 to 240 in 0.2 s moves -60, a swipe to the left, hence the next medium. Exactly 50
    // pixels is too short; exactly 0.3 s still counts.
    if (!row->IsActive() || row->Count() == 0 || !quick || std::abs(moved) <= swipeThreshold)
        return;
    moved > 0 ? OnSwipeRight() : OnSwipeLeft();
    qCInfo(logMedia) << (moved > 0 ? "right" : "left");
}
