#pragma once

#include <QImage>
#include <QMargins>

/// The shape of a piece's edges: +1 a tab, -1 a notch, 0 flat.
struct PuzzleEdges {
    auto operator<=>(const PuzzleEdges&) const = default;

    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// One piece as it is cut. Rows of its pictures count from the top.
struct PuzzleElement : PuzzleEdges {
    PuzzleElement() = default;
    /// Builds the mask: a square of `baseSize` with the knob, whose tab points up, added to or cut from each
    /// edge. A notch is the exact complement of its neighbour's tab.
    PuzzleElement(PuzzleEdges edges, int baseSize, const QImage& knob, bool flatElements = false);

    QMargins pixelOffset; ///< How far the tabs reach beyond the square, in mask pixels.
    QImage mask;          ///< Alpha only.

    QRect block; ///< The part of the picture that `texture` was cut from.
    QImage texture;
    /// The top left corner of the cell, as a share of the texture from its bottom left.
    QPointF pivot;

private:
    void FillMask(int edge, QPoint corner, const QImage& tab);
};
