#pragma once

#include "drawing/common/DrawingArea.h"
#include "ui/camera/WorldCamera.h"

/// Eases a tool's camera to the size that a pinch, the wheel or the held buttons ask for. At the largest size
/// the picture fills the view.
class CameraZoom : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawingArea* area MEMBER area)
    Q_PROPERTY(WorldCamera* targetCamera MEMBER targetCamera)
    Q_PROPERTY(double largestSize MEMBER largestSize NOTIFY wantedSizeChanged)
    Q_PROPERTY(bool zoomed READ IsZoomed NOTIFY wantedSizeChanged)

public:
    static constexpr double smallestSize = 2;

    using Behaviour::Behaviour;

    Q_INVOKABLE void ResetZoom() { Want(largestSize); }
    Q_INVOKABLE void OnZoomInPress() { Hold(-1); }
    Q_INVOKABLE void OnZoomOutPress() { Hold(1); }
    Q_INVOKABLE void OnZoomInPressRelease() { Hold(0); }
    Q_INVOKABLE void OnZoomOutPressRelease() { Hold(0); }

    /// The next opening starts at the present size, rather than zoomed out.
    void RememberZoom() { m_switchOrthographicSize = m_wantedSize; }
    void ForgetZoom() { m_switchOrthographicSize.reset(); }

    double CurrentOrthographicSize() const { return m_wantedSize; }
    bool IsZoomed() const { return m_wantedSize < largestSize; }
    bool IsButtonHeld() const { return m_heldDirection != 0; }

    DrawingArea* area = nullptr;
    WorldCamera* targetCamera = nullptr;
    double largestSize = 6;

signals:
    void wantedSizeChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Want(double size);
    void Hold(int direction);

    double m_wantedSize = 0;
    std::optional<double> m_switchOrthographicSize;
    int m_heldDirection = 0;
};
