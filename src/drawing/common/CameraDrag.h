#pragma once

#include "drawing/common/CameraZoom.h"

/// Pans a tool's camera so that the picture follows the finger, and keeps the view inside the picture.
class CameraDrag : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraZoom* cameraZoom MEMBER cameraZoom)
    Q_PROPERTY(bool isRunning MEMBER isRunning)
    Q_PROPERTY(double glide MEMBER glide)

public:
    using Behaviour::Behaviour;

    /// Whether the present or last press has moved the camera.
    bool IsCameraMoved() const { return m_cameraMoved; }

    CameraZoom* cameraZoom = nullptr;
    /// Whether a finger or the left button pans. The right button always does.
    bool isRunning = true;
    /// After a release the view goes on by this many times the finger's last move.
    double glide = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void TouchBegan(QPointF point);
    void TouchMoved(QPointF point);
    void TouchRelease();

    WorldCamera& Camera() const { return *cameraZoom->targetCamera; }
    /// A point of the area in world units, from the middle of the view.
    QPointF InView(QPointF point) const;
    QPointF Clamped(QPointF position) const;

    QPointF m_pressPoint;
    QPointF m_cameraAtPress;
    QPointF m_finger;
    QPointF m_lastMove;
    QPointF m_goal;
    double m_lastMoveTime = 0;
    bool m_touchBegan = false;
    bool m_dragging = false;
    bool m_cameraMoved = false;
};
