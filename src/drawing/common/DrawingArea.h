#pragma once

#include <QQuickItem>

/// The part of a tool's screen that shows the picture. It turns fingers and the mouse into one vocabulary, in
/// its own coordinates: a press with its moves and its release, which a second finger turns into a pinch.
class DrawingArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF pointer READ Pointer NOTIFY pointerChanged)
    Q_PROPERTY(bool down MEMBER m_down NOTIFY pointerChanged)
    Q_PROPERTY(bool hovered MEMBER m_hovered NOTIFY pointerChanged)

public:
    explicit DrawingArea(QQuickItem* parent = nullptr);

    QPointF Pointer() const { return m_pointer; }
    /// Whether the present or last press was made by the right mouse button, which only ever pans.
    bool IsRightClick() const { return m_button == Qt::RightButton; }
    /// Whether two fingers were down at any time during the present or last press.
    bool HasPinched() const { return m_pinched; }

signals:
    void pointerChanged();
    void pressed(QPointF point);
    void moved(QPointF point);
    void released(QPointF point);
    /// The press ends without a release: a second finger came, or the area lost the pointer.
    void interrupted();
    void pinchBegan();
    /// The fingers are that much closer together than before.
    void pinched(double closer);
    /// One finger is left of a pinch; moves and a release follow.
    void resumed(QPointF point);
    void wheelTurned(double steps);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* window, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { Interrupt(); }
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void Press(QPointF point, Qt::MouseButton button);
    void Move(QPointF point);
    void Release(QPointF point);
    void Interrupt();

    QPointF m_pointer;
    Qt::MouseButton m_button = Qt::NoButton; ///< None for a finger.
    std::optional<double> m_pinchDistance;
    bool m_down = false;
    bool m_hovered = false; ///< By a mouse.
    bool m_pinched = false;
    bool m_touchedLast = false; ///< The window was last used with a finger.
};
