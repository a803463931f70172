#pragma once

#include "jigsaw/cutting/PuzzleElement.h"
#include "platform/Result.h"

#include <QRandomGenerator>

#include <vector>

namespace PuzzleCutter {

/// Draws the edges and cuts the pieces, row by row from the top. Together they hold every pixel exactly once.
Result<std::vector<PuzzleElement>> GeneratePuzzlePieces(QSize grid, const QImage& knob, int baseSize,
                                                        const QImage& image, QRandomGenerator& random);

/// Cuts the piece of one cell through the element's mask, and sets the element's block, texture and pivot.
/// The image is 32-bit and not premultiplied.
void ExtractFromImage(const QImage& image, PuzzleElement& element, QPoint cell, QSize grid, int baseSize);

} // namespace PuzzleCutter
