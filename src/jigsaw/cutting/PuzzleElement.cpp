/*
 * Builds the mask of a piece from its four edges and a knob picture. The constructor fills a solid
 * square, with room around it for tabs, and FillMask then adds a tab or cuts a hole on each side
 * that is not flat.
 */
#include "jigsaw/cutting/PuzzleElement.h"

#include <QTransform>

#include <cstring>

PuzzleElement::PuzzleElement(PuzzleEdges edges, int baseSize, const QImage& knob, bool flatElements)
    : PuzzleEdges(flatElements ? PuzzleEdges() : edges)
{
    // Only a tab needs room outside the square; a hole is cut within it.
    const auto reach = [&](int edge) { return edge > 0 ? knob.height() : 0; };
    pixelOffset = {reach(left), reach(top), reach(right), reach(bottom)};
    mask = QImage(QSize(baseSize, baseSize).grownBy(pixelOffset), QImage::Format_Alpha8);
    mask.fill(0);
    for (int row = 0; row < baseSize; ++row)
        std::memset(mask.scanLine(pixelOffset.top() + row) + pixelOffset.left(), 255, baseSize);

    const QImage upward = knob.convertedTo(QImage::Format_Alpha8);
    const QImage downward = upward.mirrored(true, true);
    const QImage leftward = upward.transformed(QTransform().rotate(-90));
    const QImage rightward = leftward.mirrored(true, true);
    const int margin = (baseSize - knob.width()) / 2;
    const int x = pixelOffset.left() + margin;
    const int y = pixelOffset.top() + baseSize - margin - knob.width();
    // A hole uses the knob turned as the neighbour's tab is: a top hole takes the downward tab of
    // the piece above.
    FillMask(top, {x, 0}, top > 0 ? upward : downward);
    FillMask(bottom, {x, mask.height() - knob.height()}, bottom > 0 ? downward : upward);
    FillMask(left, {0, y}, left > 0 ? leftward : rightward);
    FillMask(right, {mask.width() - knob.height(), y}, right > 0 ? rightward : leftward);
}

void PuzzleElement::FillMask(int edge, QPoint corner, const QImage& tab)
{
    if (edge == 0)
        return;
    for (int row = 0; row < tab.height(); ++row) {
        const uchar* alpha = tab.constScanLine(row);
        uchar* cell = mask.scanLine(corner.y() + row) + corner.x();
        // Tab and hole complement each other on soft edges: alpha 100 gives 100 in the tab and 155
        // in a solid square. Multiplying keeps both cuts where two holes overlap.
        for (int column = 0; column < tab.width(); ++column)
            cell[column] = edge > 0 ? alpha[column] : cell[column] * (255 - alpha[column]) / 255;
    }
}
