#include "jigsaw/play/CameraController.h"

#include "jigsaw/Log.h"
#include "platform/Clock.h"

void CameraController::ReInit()
{
    if (!controlledCamera)
        controlledCamera = qobject_cast<PuzzleBoard*>(Item());
    if (!controlledCamera && Item()) {
        controlledCamera = Item()->findChild<PuzzleBoard*>();
        qCWarning(logJigsaw).noquote()
            << "There's no <i>camera</i> attached/assigned for <b>CameraController<b> component of " +
                   Item()->objectName() + ". We'll use first found Main Camera.";
    }
    if (!controlledCamera) {
        qCCritical(logJigsaw) << "We can't find any camera in scene - please add it";
        return;
    }

    m_initialZoom = controlledCamera->camera.orthographicSize;
    m_initialPosition = controlledCamera->camera.position;
    m_framed.reset();
    controlledCamera->disconnect(this);
    connect(controlledCamera, &PuzzleBoard::pointerFollowed, this, &CameraController::FollowPointer);
    connect(controlledCamera, &PuzzleBoard::wheelTurned, this, &CameraController::FollowWheel);
    connect(controlledCamera, &QQuickItem::widthChanged, this, &CameraController::FollowResize);
    connect(controlledCamera, &QQuickItem::heightChanged, this, &CameraController::FollowResize);
}

void CameraController::ReturnCamera(bool resetZoom)
{
    controlledCamera->camera.position = m_initialPosition;
    if (resetZoom)
        controlledCamera->camera.orthographicSize = m_initialZoom;
    controlledCamera->update();
}

void CameraController::Frame(QRectF area)
{
    constexpr double margin = 1.04;
    m_framed = area;
    m_initialPosition = area.center();
    m_initialZoom =
        margin * std::max(area.height(), area.width() / std::max(controlledCamera->Aspect(), 0.1)) / 2;
    zoomSpeed = m_initialZoom / 5;
    zoomLimits = QPointF(0.3, -0.6) * m_initialZoom;
    panLimits = QPointF(area.width(), area.height()) / 2;
    ReturnCamera(true);
}

void CameraController::OnDisable()
{
    m_inMovement = false;
    m_anchor.reset();
}

void CameraController::FollowPointer()
{
    if (!IsActive())
        return;

    const BoardInput& input = controlledCamera->Input();
    if (input.points.size() >= 2) {
        m_anchor.reset();
        const double spread = QLineF(input.points[0], input.points[1]).length() -
                              QLineF(input.previous[0], input.previous[1]).length();
        ZoomTo(controlledCamera->camera.orthographicSize - spread * zoomSpeed / 100);
        return;
    }
    // A release that ends the drag of a piece, which this did not see begin, is no click.
    const bool sawPress = m_anchor.has_value();
    Pan(input);
    if (input.released && sawPress)
        DoubleClick(input);
}

void CameraController::Pan(const BoardInput& input)
{
    constexpr double leastMovement = 0.001;
    m_inMovement = !disablePanning && !input.points.isEmpty();
    if (input.points.isEmpty()) {
        m_anchor.reset();
        return;
    }

    const QPointF pointed = controlledCamera->ToWorld(input.pointer);
    if (input.pressed || !m_anchor)
        m_anchor = pointed;
    const QPointF delta = *m_anchor - pointed;
    if (m_inMovement && std::max(std::abs(delta.x()), std::abs(delta.y())) > leastMovement) {
        MoveTo(controlledCamera->camera.position + delta);
        m_anchor = controlledCamera->ToWorld(input.pointer);
    }
}

void CameraController::DoubleClick(const BoardInput& input)
{
    if (disableZooming || !doubleClickZooming || Clock::Get().IsPaused())
        return;

    const double now = Clock::Get().Time();
    if (std::exchange(m_doubleClickDeadline, 0) <= now) {
        m_doubleClickDeadline = now + doubleClickMaxDelay;
    } else if (controlledCamera->camera.orthographicSize < m_initialZoom) {
        ZoomTo(m_initialZoom);
    } else {
        MoveTo(controlledCamera->ToWorld(input.pointer));
        ZoomTo(m_initialZoom + zoomLimits.y());
    }
}

void CameraController::FollowWheel(double notches)
{
    if (IsActive())
        ZoomTo(controlledCamera->camera.orthographicSize - notches * zoomSpeed / 2);
}

void CameraController::FollowResize()
{
    if (m_framed)
        Frame(*m_framed);
}

void CameraController::MoveTo(QPointF position)
{
    const QPointF away = position - m_initialPosition;
    controlledCamera->camera.position =
        m_initialPosition + QPointF(std::clamp(away.x(), -panLimits.x(), panLimits.x()),
                                    std::clamp(away.y(), -panLimits.y(), panLimits.y()));
    controlledCamera->update();
}

void CameraController::ZoomTo(double size)
{
    if (disableZooming)
        return;
    // A camera that starts nearer than its limits reach must not turn inside out.
    const double closest = std::max(m_initialZoom + zoomLimits.y(), m_initialZoom / 20);
    controlledCamera->camera.orthographicSize = qBound(closest, size, m_initialZoom + zoomLimits.x());
    controlledCamera->update();
}
