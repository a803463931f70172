#pragma once

#include "jigsaw/play/BoardCamera.h"
#include "jigsaw/play/PieceAtlas.h"

#include <QQuickItem>

/// The fingers, or the mouse, on the board, in the board's own coordinates.
struct BoardInput {
    QList<QPointF> points;   ///< What is down now.
    QList<QPointF> previous; ///< Where each was at the last event.
    QPointF pointer;         ///< The first of them, or where it was last seen.
    bool pressed = false;    ///< The first has just gone down.
    bool released = false;   ///< The last has just been lifted.
    bool touch = false;
    bool doubleTap = false; ///< This press closely followed another.
    bool turning = false;   ///< The mouse's stand-in for a second finger: its right button.
};

/// Draws a jigsaw as its camera sees it, and reports the input that reaches it.
class PuzzleBoard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PuzzleBoard(QQuickItem* parent = nullptr);

    const std::shared_ptr<PuzzleController>& Puzzle() const { return m_puzzle; }
    void SetPuzzle(std::shared_ptr<PuzzleController> puzzle);

    QPointF ToWorld(QPointF point) const { return WorldToItem().inverted().map(point); }
    QPointF FromWorld(QPointF point) const { return WorldToItem().map(point); }
    double Aspect() const { return width() / std::max(height(), 1.0); }
    const BoardInput& Input() const { return m_input; }

    /// Call `update` after changing it, or the jigsaw.
    BoardCamera camera;

signals:
    /// For the pieces. `pointerFollowed` comes next, for the camera, so that a press on a piece never pans.
    void pointerChanged();
    void pointerFollowed();
    void wheelTurned(double notches);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void mousePressEvent(QMouseEvent* event) override { FollowMouse(event); }
    void mouseMoveEvent(QMouseEvent* event) override { FollowMouse(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { FollowMouse(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void mouseUngrabEvent() override { Report({}); }
    void touchUngrabEvent() override { Report({}); }
    void wheelEvent(QWheelEvent* event) override;

private:
    QTransform WorldToItem() const;
    void FollowMouse(QMouseEvent* event);
    void Report(const QList<QPointF>& points);

    std::shared_ptr<PuzzleController> m_puzzle;
    bool m_puzzleChanged = false;
    BoardInput m_input;
    double m_lastPress = -1;
};
