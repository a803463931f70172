/*
 * Tries each number of columns, keeps the one that allows the largest tiles, and centres every row
 * by its own number of tiles.
 */
#include "quiz/questions/TileGrid.h"

QVariantList TileGrid::Places() const
{
    if (count == 0)
        return {};
    // Of equally good numbers of columns, the smallest gives the evenest rows.
    int columns = 1;
    for (int more = 2; more <= count; ++more) {
        if (ScaleFor(more) > ScaleFor(columns))
            columns = more;
    }

    // Where the spacing alone overfills the area the scale is negative, and the tiles shrink to
    // nothing.
    const QSizeF tile = shape * std::max(ScaleFor(columns), 0.0);
    const auto start = [this](double room, double length, int position, int tiles) {
        return (room + spacing) / 2 + (position - tiles / 2.0) * (length + spacing);
    };
    QVariantList places;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        places << QRectF({start(area.width(), tile.width(), i % columns, inRow),
                          start(area.height(), tile.height(), row, RowsFor(columns))},
                         tile);
    }
    return places;
}

double TileGrid::ScaleFor(int columns) const
{
    // Each tile is counted with one gap, hence the extra spacing: two tiles in 100 with spacing 10
    // get 110 / 2 - 10 = 45 each.
    const auto share = [this](double length, int tiles) { return (length + spacing) / tiles - spacing; };
    return std::min({share(area.width(), columns) / shape.width(),
                     share(area.height(), RowsFor(columns)) / shape.height(), maximumScale});
}
