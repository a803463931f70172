/*
 * Gathers each zoom request into one wanted size, which Want clamps, and lets Update ease the
 * camera to it. A smaller size is a closer view.
 */
#include "drawing/common/CameraZoom.h"

#include "drawing/common/Easing.h"
#include "platform/Clock.h"

namespace {
constexpr double speed = 5;
constexpr double sizePerPinchPixel = 0.01;
constexpr double sizePerWheelStep = 0.2;
constexpr double sizePerHeldSecond = 5;
} // namespace

void CameraZoom::Awake()
{
    connect(area, &DrawingArea::pinched, this,
            [this](double closer) { Want(m_wantedSize + closer * sizePerPinchPixel); });
    connect(area, &DrawingArea::wheelTurned, this,
            [this](double steps) { Want(m_wantedSize - steps * sizePerWheelStep); });
}

void CameraZoom::OnEnable()
{
    m_heldDirection = 0;
    Want(m_switchOrthographicSize.value_or(largestSize));
    // Set at once, so that a tool opens without a visible zoom.
    targetCamera->SetOrthographicSize(m_wantedSize);
}

void CameraZoom::Update()
{
    const double seconds = Clock::Get().DeltaTime();
    Want(m_wantedSize + m_heldDirection * sizePerHeldSecond * seconds);
    const double size = std::lerp(targetCamera->OrthographicSize(), m_wantedSize, EasingStep(speed, seconds));
    const bool arrived = std::abs(size - m_wantedSize) < 1e-3;
    targetCamera->SetOrthographicSize(arrived ? m_wantedSize : size);
    // Must come last, since Want has just asked for updates. A held button keeps them going even
    // when the size has reached its limit.
    SetUpdating(!arrived || IsButtonHeld());
}

void CameraZoom::Want(double size)
{
    Assign(m_wantedSize, std::clamp(size, smallestSize, largestSize), &CameraZoom::wantedSizeChanged);
    SetUpdating(true);
}

void CameraZoom::Hold(int direction)
{
    m_heldDirection = direction;
    SetUpdating(true);
}
