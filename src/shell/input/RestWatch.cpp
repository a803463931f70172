#include "shell/input/RestWatch.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

/// What a person does to the app. A pointer that only passes over it is not input: a desk's mouse may lie
/// against the screen.
bool IsInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TabletPress:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

} // namespace

void RestWatch::OnEnable()
{
    QCoreApplication::instance()->installEventFilter(this);
    Wake();
}

void RestWatch::OnDisable()
{
    QCoreApplication::instance()->removeEventFilter(this);
    Assign(m_resting, false, &RestWatch::restingChanged);
}

bool RestWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Each touch and key reaches a window first, and then the item that takes it.
    if (watched->isWindowType() && IsInput(event))
        Wake();
    return false;
}

void RestWatch::Wake()
{
    m_lastInput = Clock::Get().RealTime();
    if (m_countDown.IsRunning())
        return;
    Assign(m_resting, false, &RestWatch::restingChanged);
    m_countDown = StartCoroutine(CountDown());
}

Routine RestWatch::CountDown()
{
    // Input moves the end on without a wake-up of its own: the count looks again when it comes to the end.
    for (double left = restAfter; left > 0; left = m_lastInput + restAfter - Clock::Get().RealTime())
        co_await WaitForSecondsRealtime(left);
    Assign(m_resting, true, &RestWatch::restingChanged);
}
