#pragma once

#include "jigsaw/rules/PuzzleController.h"

/// The view onto the board: its middle, and half its height, in world units.
struct BoardCamera {
    enum class ScreenAnchor { None, TopLeft, Center, BottomLeft };

    /// Brings the jigsaw to the middle of the view and, if asked, sizes the view to it and its side areas.
    void AlignWithCameraCenter(PuzzleController& puzzle, bool centerAnchoring, bool changeCameraSize,
                               double cameraSizeTuner);
    void FitToScreen(const PuzzleController& puzzle, ScreenAnchor anchor);

    QPointF position;
    double orthographicSize = 5;
};
