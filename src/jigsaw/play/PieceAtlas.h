#pragma once

#include "jigsaw/rules/PuzzleController.h"

/// Every piece of a jigsaw, with its rim and its shadow, on one picture, so that the board is drawn in one
/// go.
struct PieceAtlas {
    /// Each sprite has this many atlas pixels of room around it, into which it may spill.
    static constexpr int padding = 4;

    /// Where a piece's pictures lie, padding included.
    struct Sprites {
        QRect face;
        QRect rim;
        QRect shadow;
    };

    explicit PieceAtlas(const PuzzleController& puzzle);

    QImage image;
    std::vector<Sprites> sprites; ///< By piece id.
};
