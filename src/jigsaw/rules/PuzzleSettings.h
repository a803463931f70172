#pragma once

#include <QVector3D>

enum class PuzzleAnchor { TopLeft, Center };

/// The settings that a generator hands to each jigsaw it makes.
struct PuzzleSettings {
    PuzzleAnchor anchoring = PuzzleAnchor::TopLeft;
    double allowedDistance = 0.3; ///< How near its home a piece must be put down.
    double allowedRotation = 10;
    bool randomizeRotation = false;

    // The areas beside the picture into which pieces are scattered.
    bool decomposeToLeft = true;
    bool decomposeToRight = true;
    bool decomposeToTop = false;
    bool decomposeToBottom = false;
    QVector3D horizontalAreasSize{5, 5, 5};
    QVector3D horizontalAreaOffset{1, 0, 1};
    bool autoHorizontalAreaOffset = true;
    QVector3D verticalAreasSize{5, 5, 5};
    QVector3D verticalAreaOffset{0, 1, 1};
    bool autoVerticalAreaOffset = true;
};
