#pragma once

#include "shell/tutorials/TutorialStep.h"

#include <QRectF>

/// Where a step's text and pointer go, so that neither covers the control the step speaks of, nor, where
/// there is room, the other controls around it.
struct TutorialPlacement {
    /// From the bottom edge and from the top edge.
    static constexpr double bottomOffset = 30;
    static constexpr double topOffset = 124; ///< Below a row of buttons along the top.
    static constexpr double gap = 12;
    /// Room for the end button, which stands out over the text area's corner.
    static constexpr double sideMargin = 48;
    /// From the screen's edge on the card's other side.
    static constexpr double edgeMargin = 28;
    /// The end button, as the overlay draws it: this big, its centre this far inside the card's top corner.
    /// None by default.
    struct End {
        double size;
        double inset;
    };

    /// Where the text area stands on that side, across the middle.
    static QRectF TextBox(QSizeF area, QSizeF box, TutorialStep::TextPosition side);
    /// The side asked for, unless the text would cover the target there and not on the other side.
    static TutorialStep::TextPosition TextSide(QSizeF area, QRectF target, QSizeF box,
                                               TutorialStep::TextPosition wanted);

    /// The left edge of the text area: across the middle, unless that covers one of `keep`, a notice for
    /// example; then against the side that clears them all and the target, if one does.
    static double TextLeft(QSizeF area, QRectF box, QRectF target, const QList<QRectF>& keep);

    struct Text {
        TutorialStep::TextPosition side;
        double left;
        double top = 0;
        /// In a column against the left or right edge, `column` wide, rather than along the top or bottom.
        bool beside = false;
        /// Along the top or the bottom in the `narrow` box.
        bool narrow = false;
    };
    /// What lies around the target, from what the text keeps clear of first to what it keeps clear of last.
    struct Around {
        /// The controls that later steps speak of, or a notice.
        QList<QRectF> keep;
        /// What the step speaks of beside its target: a question's statement and answers, say.
        QList<QRectF> content;
        /// The other controls and texts of the screen.
        QList<QRectF> controls;
    };
    /// The place of the text area. Among the places on either side, across the middle or against an edge,
    /// and, given a `column`, the places in that narrower box beside a form, against the left or right edge,
    /// centred from top to bottom, just below or above the target, or against the bottom or the top; and
    /// then, in either box, the places just below or above each part of `content`, nearer the edge than the
    /// sides leave it; and last, given a `narrow` box, its places along the top or the bottom, also just
    /// beside the target. Of those that clear the target, the one that covers the least of `keep`, then of
    /// `content`, then of `controls`; a place in the narrower box only where none of the others clears both
    /// `keep` and `content`. The earlier wins a tie, which starts with the place that `TextSide`
    /// and `TextLeft` give, so a column or the narrower box is taken only where it covers less, and a column
    /// on the target's side of the screen first.
    /// The end button stands out over the top corner on the right, on the left when `mirrored`.
    static Text TextAt(QSizeF area, QRectF target, QSizeF box, TutorialStep::TextPosition wanted,
                       const Around& around, QSizeF column = {}, bool mirrored = false, QSizeF narrow = {},
                       End end = {});
    /// Where a text area `column` tall stands in a column beside a form: centred, and below the top row.
    static double ColumnTop(QSizeF area, QSizeF column);

    struct Pointer {
        QRectF rect;
        int rotation = 0; ///< 0 points down, 180 up, 90 left and -90 right.
    };
    /// Against the target, its fingertip at the target's edge: above, else below, left or right of it (a
    /// wide target from its ends first). The first place that stays on screen and off the text and
    /// `controls`; else the first off the text.
    static Pointer PointerAt(QSizeF area, QRectF target, QRectF text, double size,
                             const QList<QRectF>& controls = {});
};
