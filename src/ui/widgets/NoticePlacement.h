#pragma once

#include <QList>
#include <QRectF>

/// Where a notice, centred from left to right, stands so that it covers none of the cards shown: at its usual
/// height if that is clear of them, else in the band between them and the edges, at least `gap` off each,
/// that lies nearest to it; where no band holds it, shrunk into the tallest, top first.
struct NoticePlacement {
    struct Place {
        double top = 0;
        double scale = 1;

        bool operator==(const Place&) const = default;
    };

    static Place Of(QSizeF area, QSizeF notice, double usualTop, const QList<QRectF>& cards, double gap);
};
