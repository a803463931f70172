/*
 * Turns the drawing area's presses and moves into a goal for the camera, which Update eases
 * towards. The goal moves against the finger, so the picture moves with it. Goal and camera are
 * both held within bounds that depend on the zoom.
 */
#include "drawing/common/CameraDrag.h"

#include "drawing/common/Easing.h"
#include "platform/Clock.h"

#include <QStyleHints>

namespace {
constexpr double maxSpeed = 10;
constexpr double smallestPan = 0.005;
/// A finger that has been still for this long was put down, not flung.
constexpr double restSeconds = 0.1;
} // namespace

void CameraDrag::Awake()
{
    const DrawingArea* area = cameraZoom->area;
    connect(area, &DrawingArea::pressed, this, &CameraDrag::TouchBegan);
    // The finger left from a pinch starts a new pan from where it is, so the view does not jump.
    connect(area, &DrawingArea::resumed, this, &CameraDrag::TouchBegan);
    connect(area, &DrawingArea::moved, this, &CameraDrag::TouchMoved);
    connect(area, &DrawingArea::released, this, &CameraDrag::TouchRelease);
    connect(area, &DrawingArea::interrupted, this, [this] { m_touchBegan = false; });
    // Zooming out draws the view back into the picture.
    connect(&Camera(), &WorldCamera::changed, this,
            [this] { Camera().SetPosition(Clamped(Camera().Position())); });
}

void CameraDrag::TouchBegan(QPointF point)
{
    m_touchBegan = isRunning || cameraZoom->area->IsRightClick();
    m_dragging = m_cameraMoved = false;
    m_pressPoint = point;
    m_finger = InView(point);
    m_lastMove = {};
    m_goal = m_cameraAtPress = Camera().Position();
}

void CameraDrag::TouchMoved(QPointF point)
{
    // A small child's tap wobbles, and must still count as a tap.
    m_dragging =
        m_dragging || QLineF(m_pressPoint, point).length() >= qGuiApp->styleHints()->startDragDistance();
    if (!m_touchBegan || !m_dragging)
        return;
    // The finger is tracked even while a zoom button is held, so its way in that time is not made
    // up for afterwards.
    const QPointF before = std::exchange(m_finger, InView(point));
    if (cameraZoom->IsButtonHeld())
        return;
    m_lastMove = m_finger - before;
    m_lastMoveTime = Clock::Get().Time();
    // The goal never leaves the bounds, so a drag back from one is answered at once.
    m_goal = Clamped(m_goal - m_lastMove);
    // Measured on the clamped goal: a drag against a bound does not count as moving the camera.
    m_cameraMoved = m_cameraMoved || QLineF(m_cameraAtPress, m_goal).length() > smallestPan;
    SetUpdating(true);
}

void CameraDrag::TouchRelease()
{
    if (!std::exchange(m_touchBegan, false) || Clock::Get().Time() - m_lastMoveTime > restSeconds)
        return;
    // May overshoot the bounds; Update clamps it.
    m_goal -= glide * m_lastMove;
    SetUpdating(true);
}

void CameraDrag::Update()
{
    m_goal = Clamped(m_goal);
    const QPointF left = m_goal - Camera().Position();
    const bool arrived = left.manhattanLength() < 1e-3;
    const double step = EasingStep(m_touchBegan ? maxSpeed : maxSpeed / 2, Clock::Get().DeltaTime());
    Camera().SetPosition(arrived ? m_goal : Camera().Position() + left * step);
    SetUpdating(!arrived);
}

QPointF CameraDrag::InView(QPointF point) const
{
    const QRectF view = cameraZoom->area->boundingRect();
    // The view's height shows twice the orthographic size: at 600 pixels and size 3, 100 pixels
    // are 1 unit.
    return (point - view.center()) * 2 * Camera().OrthographicSize() / view.height();
}

QPointF CameraDrag::Clamped(QPointF position) const
{
    const QSizeF view = cameraZoom->area->size();
    // The room left by zooming in: largest 6 and size 4 leave 2 units up and down. At the largest
    // size there is none, which centres the view. The absolute value keeps the lower bound of
    // std::clamp from exceeding the upper.
    const double y = std::abs(cameraZoom->largestSize - Camera().OrthographicSize());
    const double x = view.isEmpty() ? 0 : y * view.width() / view.height();
    return {std::clamp(position.x(), -x, x), std::clamp(position.y(), -y, y)};
}
