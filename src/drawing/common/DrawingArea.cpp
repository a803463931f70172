/*
 * Merges mouse and touch events into a single press at a time, tracked by m_down. Press, Move,
 * Release and Interrupt update the state before they emit, so that listeners read current values.
 * The button and the pinch flag outlive the release, and change with the next press or pinch.
 */
#include "drawing/common/DrawingArea.h"

DrawingArea::DrawingArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    setCursor(Qt::BlankCursor); // The tool in hand is drawn in its place.
}

void DrawingArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        data.window->installEventFilter(this);
}

bool DrawingArea::eventFilter(QObject*, QEvent* event)
{
    // Qt makes hover events out of touches too; only the window's own events tell a finger from a mouse.
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::MouseMove) {
        m_touchedLast =
            static_cast<QInputEvent*>(event)->deviceType() == QInputDevice::DeviceType::TouchScreen;
        // The parameter is unused, so null will do; this hides the mouse's hover as soon as a
        // finger takes over.
        if (m_touchedLast)
            hoverLeaveEvent(nullptr);
    }
    // The window still handles the event itself.
    return false;
}

void DrawingArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_down)
        Press(event->position(), event->button());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    if (m_down)
        Move(event->position());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Another button's release does not end the press: only the one that began it does.
    if (m_down && event->button() == m_button)
        Release(event->position());
}

void DrawingArea::mouseUngrabEvent()
{
    // A finger's press has no button, and is left to touchUngrabEvent.
    if (m_button != Qt::NoButton)
        Interrupt();
}

void DrawingArea::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return Interrupt();

    QList<QPointF> fingers;
    for (const QEventPoint& point : event->points()) {
        if (point.state() != QEventPoint::Released)
            fingers << point.position();
    }

    if (fingers.size() >= 2) {
        const double distance = QLineF(fingers[0], fingers[1]).length();
        // The first event with two fingers only stores their distance and ends the press; later
        // ones report the change. From 200 to 180 pixels emits 20.
        if (const auto before = std::exchange(m_pinchDistance, distance)) {
            emit pinched(*before - distance);
        } else {
            m_button = Qt::NoButton;
            // Set here too, as two fingers may land together without a Press before them.
            m_down = m_pinched = true;
            emit interrupted();
            emit pinchBegan();
        }
    } else if (fingers.isEmpty()) {
        if (m_down)
            Release(event->points().first().position());
    } else if (std::exchange(m_pinchDistance, std::nullopt)) {
        emit resumed(fingers.first());
    } else if (m_down) {
        Move(fingers.first());
    } else {
        Press(fingers.first(), Qt::NoButton);
    }
}

void DrawingArea::wheelEvent(QWheelEvent* event)
{
    // A turn of 240 is 2 steps; fine-grained devices give fractions.
    emit wheelTurned(double(event->angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep));
}

void DrawingArea::hoverMoveEvent(QHoverEvent* event)
{
    if (m_down || m_touchedLast)
        return;
    m_hovered = true;
    m_pointer = event->position();
    emit pointerChanged();
}

void DrawingArea::hoverLeaveEvent(QHoverEvent*)
{
    m_hovered = false;
    emit pointerChanged();
}

void DrawingArea::Press(QPointF point, Qt::MouseButton button)
{
    m_button = button;
    m_down = true;
    m_pinched = false;
    m_hovered = button != Qt::NoButton;
    m_pointer = point;
    emit pointerChanged();
    emit pressed(point);
}

void DrawingArea::Move(QPointF point)
{
    m_pointer = point;
    emit pointerChanged();
    emit moved(point);
}

void DrawingArea::Release(QPointF point)
{
    m_down = false;
    m_pinchDistance.reset();
    m_pointer = point;
    emit pointerChanged();
    emit released(point);
}

void DrawingArea::Interrupt()
{
    m_pinchDistance.reset();
    // Losing the pointer after a normal release, or twice, emits nothing more.
    if (!std::exchange(m_down, false))
        return;
    emit pointerChanged();
    emit interrupted();
}
