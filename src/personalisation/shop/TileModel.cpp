/*
 * Replaces the listed tiles with the smallest notification that fits: none, changed data or a full
 * reset.
 */
#include "personalisation/shop/TileModel.h"

void TileModel::Show(QList<ShopTile> tiles)
{
    if (tiles == m_tiles)
        return;
    const auto same = [](const ShopTile& a, const ShopTile& b) { return a.type == b.type && a.key == b.key; };
    if (std::ranges::equal(tiles, m_tiles, same)) {
        m_tiles = std::move(tiles);
        // Equal empty lists returned earlier, so a last row exists here.
        emit dataChanged(index(0), index(int(m_tiles.size()) - 1));
    } else {
        beginResetModel();
        m_tiles = std::move(tiles);
        endResetModel();
    }
}
