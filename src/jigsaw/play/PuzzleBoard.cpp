/*
 * Turns Qt's mouse, touch, hover and wheel events into one BoardInput and shows the jigsaw through
 * a scene graph node. Mouse and touch events end in Report, which works out presses, releases and
 * double taps before it emits the signals; listeners read Input() while those run. WorldToItem is
 * the one mapping between the jigsaw and the item, shared by the drawing and the pointer
 * conversions.
 */
#include "jigsaw/play/PuzzleBoard.h"

#include "jigsaw/play/BoardNode.h"
#include "platform/Clock.h"

PuzzleBoard::PuzzleBoard(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void PuzzleBoard::SetPuzzle(std::shared_ptr<PuzzleController> puzzle)
{
    // The flag stays set until the next paint, even if the first jigsaw is put back before then.
    m_puzzleChanged = m_puzzleChanged || puzzle != m_puzzle;
    m_puzzle = std::move(puzzle);
    update();
}

QSGNode* PuzzleBoard::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<BoardNode*>(old);
    // A node is built for one jigsaw, so another jigsaw needs a new one. With no jigsaw the old
    // node is gone before null is returned.
    if (std::exchange(m_puzzleChanged, false))
        delete std::exchange(node, nullptr);
    if (!m_puzzle || m_puzzle->pieces.empty())
        return nullptr;

    if (!node)
        node = new BoardNode(window(), *m_puzzle);
    node->setMatrix(WorldToItem());
    node->Follow(*m_puzzle);
    return node;
}

void PuzzleBoard::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    update();
}

void PuzzleBoard::hoverMoveEvent(QHoverEvent* event)
{
    // Only a piece picked up by one press, and waiting for the next, follows a mouse whose buttons are up.
    if (!m_puzzle || !m_puzzle->GetCurrentPiece() || !m_input.points.isEmpty())
        return;
    m_input.pointer = event->position();
    emit pointerChanged();
}

void PuzzleBoard::touchEvent(QTouchEvent* event)
{
    QList<QPointF> points;
    for (const auto& point : event->points()) {
        if (point.state() != QEventPoint::Released && event->type() != QEvent::TouchCancel)
            points << point.position();
    }
    m_input.touch = true;
    m_input.turning = false;
    Report(points);
}

void PuzzleBoard::wheelEvent(QWheelEvent* event)
{
    emit wheelTurned(event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep));
}

QTransform PuzzleBoard::WorldToItem() const
{
    // The transform written last acts first: move to the camera, scale with y flipped, move to the
    // middle. At 800 by 600, with an orthographic size of 3 and the camera at (1, 1), the scale is
    // 100 and the point (2, 2) lands at (500, 200).
    const double scale = std::max(height(), 1.0) / (2 * camera.orthographicSize);
    return QTransform()
        .translate(width() / 2, height() / 2)
        .scale(scale, -scale)
        .translate(-camera.position.x(), -camera.position.y());
}

void PuzzleBoard::FollowMouse(QMouseEvent* event)
{
    m_input.touch = false;
    m_input.turning = event->buttons().testFlag(Qt::RightButton);
    m_input.pointer = event->position();
    Report(event->buttons() ? QList{event->position()} : QList<QPointF>());
}

void PuzzleBoard::Report(const QList<QPointF>& points)
{
    constexpr double doubleTapSeconds = 0.3;
    // An ungrab that follows an ordinary release finds nothing down and ends here, so no second
    // release is reported.
    if (points.isEmpty() && m_input.points.isEmpty())
        return;

    m_input.pressed = m_input.points.isEmpty();
    m_input.released = points.isEmpty();
    // When a finger is added or lifted the lists do not match, so the new points count as their
    // own past and nothing seems to move.
    m_input.previous = points.size() == m_input.points.size() ? m_input.points : points;
    m_input.points = points;
    m_input.pointer = points.value(0, m_input.pointer);
    if (m_input.pressed) {
        const double now = Clock::Get().RealTime();
        // The first press is no double tap: `m_lastPress` starts at -1, a full second before a
        // clock's zero.
        m_input.doubleTap = now - std::exchange(m_lastPress, now) < doubleTapSeconds;
    }

    emit pointerChanged();
    emit pointerFollowed();
    // These last only while the signals run; a later hover must not look like a press.
    m_input.pressed = m_input.released = false;
    m_input.previous = points;
}
