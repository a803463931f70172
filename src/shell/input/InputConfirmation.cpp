/*
 * Fills up while a key or the pointer is held and emits `action` once full. The event filter and
 * the pointer calls feed Hold, which starts the per-frame Update; a release goes through Init,
 * which empties the fill.
 */
#include "shell/input/InputConfirmation.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QKeyEvent>

void InputConfirmation::OnEnable()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void InputConfirmation::OnDisable()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_keyHeld = false;
    Init();
}

bool InputConfirmation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* stroke = static_cast<QKeyEvent*>(event);
        if (stroke->key() == key && !stroke->isAutoRepeat())
            Hold(m_keyHeld, event->type() == QEvent::KeyPress);
    }
    return false;
}

void InputConfirmation::Hold(bool& input, bool held)
{
    input = held;
    if (held)
        SetUpdating(true);
    else
        Init();
}

// A key still held starts a new fill at once, whereas the pointer must be pressed again.
void InputConfirmation::Init()
{
    m_pointerHeld = false;
    SetUpdating(m_keyHeld);
    Assign(m_fill, 0, &InputConfirmation::fillChanged);
}

void InputConfirmation::Update()
{
    if (std::ranges::any_of(m_exceptions, &QQuickItem::hasActiveFocus))
        return;
    // A `pressTime` of 0 or less fills in a single frame.
    Assign(m_fill, pressTime > 0 ? m_fill + Clock::Get().DeltaTime() / pressTime : 1,
           &InputConfirmation::fillChanged);
    if (m_fill < 1)
        return;
    // Resets before the signal, so that its handlers find the fill empty.
    Init();
    emit action();
    if (autoDisable)
        SetEnabled(false);
}
