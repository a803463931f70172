/*
 * Cuts a picture into interlocking pieces. GeneratePuzzlePieces walks the grid row by row, takes
 * the top and left edges from pieces already cut and draws the other two at random.
 * ExtractFromImage then lays the piece's mask over the picture, using one Span per axis to match
 * pixels with mask cells, and stores the masked pixels with their place.
 */
#include "jigsaw/cutting/PuzzleCutter.h"

#include <map>

namespace {

/// The pixels of one axis that a mask covers, and the mask cell under each.
///
/// All masks lie on one grid that is stretched over the whole picture, so neighbours agree on every pixel
/// even when a cell is not a whole number of pixels wide.
struct Span {
    Span(int pixels, int maskCellsInAll, int maskStart, int maskLength)
    {
        // A pixel belongs to the cell under its centre. With 10 pixels over 4 cells, pixel 2 has
        // its centre at 2.5, which is 1.0 cells, so it falls in cell 1.
        const auto cellAt = [&](qint64 pixel) {
            return int((2 * pixel + 1) * maskCellsInAll / (2 * pixels));
        };
        start = int(qint64(maskStart) * pixels / maskCellsInAll);
        // The rounded-down start can lie one cell early. With 5 pixels over 4 cells, cell 3 starts
        // the search at pixel 3, whose centre is still in cell 2, and moves on to pixel 4.
        while (cellAt(start) < maskStart)
            ++start;
        for (int pixel = start; pixel < pixels && cellAt(pixel) < maskStart + maskLength; ++pixel)
            cells.push_back(cellAt(pixel) - maskStart);
    }

    int start;
    std::vector<int> cells;
};

} // namespace

Result<std::vector<PuzzleElement>> PuzzleCutter::GeneratePuzzlePieces(QSize grid, const QImage& knob,
                                                                      int baseSize, const QImage& image,
                                                                      QRandomGenerator& random)
{
    if (knob.isNull() || knob.width() > baseSize || knob.height() > baseSize)
        return Error{"There is no knob picture that fits a piece"};
    // With at least one pixel per cell no block is empty, which the divisions for the pivot rely
    // on.
    if (image.width() < grid.width() || image.height() < grid.height())
        return Error{"The picture is too small for the grid"};

    const QImage pixels =
        image.convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The picture's border is flat (0); inside, an edge is a tab (1) or a hole (-1).
    const auto drawEdge = [&](bool border) { return border ? 0 : 2 * random.bounded(2) - 1; };
    std::map<PuzzleEdges, PuzzleElement> shapes;
    std::vector<PuzzleElement> elements;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            // A shared edge has opposite signs on its two sides, so a tab meets a hole. With 4
            // columns, the piece at index 5 takes its top from index 1. The initialisers run in
            // order, bottom before right, so swapping them changes the jigsaw that a given random
            // sequence yields.
            const PuzzleEdges edges{.top = row == 0 ? 0 : -elements[elements.size() - grid.width()].bottom,
                                    .left = column == 0 ? 0 : -elements.back().right,
                                    .bottom = drawEdge(row == grid.height() - 1),
                                    .right = drawEdge(column == grid.width() - 1)};
            // Pieces with the same four edges share one mask, built once; each gets its own copy
            // of the element for its block and texture.
            elements.push_back(shapes.try_emplace(edges, edges, baseSize, knob).first->second);
            ExtractFromImage(pixels, elements.back(), {column, row}, grid, baseSize);
        }
    }
    return elements;
}

void PuzzleCutter::ExtractFromImage(const QImage& image, PuzzleElement& element, QPoint cell, QSize grid,
                                    int baseSize)
{
    const QImage& mask = element.mask;
    // The mask starts before the cell by the width of a left tab, so the tab takes its pixels from
    // the neighbour's cell.
    const Span across(image.width(), grid.width() * baseSize,
                      cell.x() * baseSize - element.pixelOffset.left(), mask.width());
    const Span down(image.height(), grid.height() * baseSize, cell.y() * baseSize - element.pixelOffset.top(),
                    mask.height());
    const QRect block(across.start, down.start, int(across.cells.size()), int(down.cells.size()));

    QImage texture(block.size(), QImage::Format_ARGB32);
    for (int y = 0; y < block.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(block.y() + y)) + block.x();
        const uchar* factors = mask.constScanLine(down.cells[y]);
        auto* target = reinterpret_cast<QRgb*>(texture.scanLine(y));
        for (const int column : across.cells) {
            // The mask scales the picture's own alpha, so transparent parts stay transparent.
            const QRgb pixel = *source++;
            *target++ = (pixel & RGB_MASK) | (qAlpha(pixel) * factors[column] / 255U) << 24;
        }
    }

    element.block = block;
    element.texture = texture;
    // The pivot is the cell's top left corner as a fraction of the block, with y counted from the
    // bottom. If the cell starts at 100 and a tab moves the block to 80 with a width of 120, x is
    // 20 / 120, about 0.17.
    element.pivot = {(double(cell.x()) * image.width() / grid.width() - block.x()) / block.width(),
                     1 - (double(cell.y()) * image.height() / grid.height() - block.y()) / block.height()};
}
