#pragma once

#include "jigsaw/cutting/PuzzleGenerator_Runtime.h"

/// Every pixel differs from its neighbours, so a piece cut from the wrong place shows.
inline QImage Noise(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000);
    }
    return picture;
}

/// A jigsaw of square cells, 100 pixels to the unit, centred on the origin, cut from `picture` or else from
/// noise. Pieces stay under the pointer.
inline std::shared_ptr<PuzzleController> MakeJigsaw(QSize grid, int cellPixels = 200,
                                                    const QString& name = {}, const QImage& picture = {})
{
    PuzzleGenerator_Runtime generator;
    generator.SetKnob("img/jigsaw/classic");
    generator.SetCentered(true);
    generator.cols = grid.width();
    generator.rows = grid.height();
    const auto puzzle =
        generator.CreatePuzzleFromImage(picture.isNull() ? Noise(grid * cellPixels) : picture, name);
    puzzle->centerDraggedPiece = false;
    return puzzle;
}
