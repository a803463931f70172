#pragma once

#include "jigsaw/play/PuzzleBoard.h"
#include "platform/Behaviour.h"

/// Lets the child pan the board, pinch or wheel to zoom, and double-tap to zoom in and back out.
class CameraController : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PuzzleCameraController)
    Q_PROPERTY(PuzzleBoard* controlledCamera MEMBER controlledCamera)
    Q_PROPERTY(bool doubleClickZooming MEMBER doubleClickZooming)
    Q_PROPERTY(bool disableZooming MEMBER disableZooming)
    Q_PROPERTY(bool disablePanning MEMBER disablePanning)

public:
    using Behaviour::Behaviour;

    /// Takes the camera's present place and size as the ones to return to.
    Q_INVOKABLE void ReInit();
    Q_INVOKABLE void ReturnCamera(bool resetZoom);
    /// Shows the whole area, whatever shape the board has or takes later, and scales the limits to it.
    void Frame(QRectF area);
    bool IsCameraMoved() const { return m_inMovement; }
    void SetInitialZoom(double zoom) { m_initialZoom = zoom; }
    void SetInitialPosition(QPointF position) { m_initialPosition = position; }

    /// The board it is declared in, unless set.
    PuzzleBoard* controlledCamera = nullptr;
    double zoomSpeed = 1;
    QPointF zoomLimits{3, -3}; ///< Farthest out and closest in, from the initial size.
    QPointF panLimits{10, 8};
    bool doubleClickZooming = true;
    bool disableZooming = false;
    bool disablePanning = false;
    double doubleClickMaxDelay = 0.3;

protected:
    void Awake() override { ReInit(); }
    void OnDisable() override;

private:
    void FollowPointer();
    void Pan(const BoardInput& input);
    void DoubleClick(const BoardInput& input);
    void FollowWheel(double notches);
    void FollowResize();
    void MoveTo(QPointF position);
    void ZoomTo(double size);

    double m_initialZoom = 0;
    QPointF m_initialPosition;
    std::optional<QPointF> m_anchor; ///< The world point that stays under the pointer.
    std::optional<QRectF> m_framed;
    double m_doubleClickDeadline = 0;
    bool m_inMovement = false;
};
