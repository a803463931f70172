/*
 * Brings the jigsaw and the view together: one method moves the puzzle to the camera, the other
 * moves and sizes the camera to the puzzle.
 */
#include "jigsaw/play/BoardCamera.h"

#include <cmath>

void BoardCamera::AlignWithCameraCenter(PuzzleController& puzzle, bool centerAnchoring, bool changeCameraSize,
                                        double cameraSizeTuner)
{
    const QPointF toCenter = centerAnchoring ? QPointF() : puzzle.puzzleBounds.center() - puzzle.Origin();
    puzzle.SetOrigin(position - toCenter);
    if (changeCameraSize) {
        const double sides = 2 * (puzzle.horizontalAreasSize.x() + puzzle.horizontalAreaOffset.x());
        // A width of 8 with 7 for the sides gives 15 / 4, rounded up to 4 before the tuner is
        // added.
        orthographicSize = std::ceil((puzzle.puzzleBounds.width() + sides) / 4) + cameraSizeTuner;
    }
}

void BoardCamera::FitToScreen(const PuzzleController& puzzle, ScreenAnchor anchor)
{
    if (anchor == ScreenAnchor::None)
        return;

    const QPointF center = puzzle.puzzleBounds.center();
    const double halfHeight = puzzle.puzzleBounds.height() / 2;
    // Gives 0 at the lower edge of the view and 1 at the upper. It reads the position and size at
    // each call, so the order of the changes below matters.
    const auto viewportY = [this](double y) { return 0.5 + (y - position.y()) / (2 * orthographicSize); };

    position = center + QPointF(0, 0.4);
    // The old size cancels out, leaving the puzzle's height less 0.8: a height of 6 gives 5.2. A
    // height of 0.8 or less fails the test and is used as it is.
    const double fitted = 2 * orthographicSize * (2 * viewportY(center.y() + halfHeight) - 1);
    orthographicSize = fitted > 0 ? fitted : 2 * halfHeight;

    const double lower = viewportY(center.y() - halfHeight);
    const double share = anchor == ScreenAnchor::TopLeft ? 1 : anchor == ScreenAnchor::Center ? 0.5 : 0;
    position.ry() -= lower * (center.y() - share * (center.y() - halfHeight)) / (0.5 - lower);
}
