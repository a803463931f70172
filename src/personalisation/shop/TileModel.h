#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QRectF>
#include <QUrl>

/// What the screen shows of a category or of an item.
struct ShopTile {
    Q_GADGET
    QML_VALUE_TYPE(shopTile)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(QRectF rect MEMBER rect)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(int price MEMBER price)

public:
    bool operator==(const ShopTile&) const = default;

    QString type;
    QString key; ///< Empty on a category's tile.
    QUrl icon;
    QRectF rect;
    bool selected = false;
    bool locked = false;
    int price = 0;
};

/// A list of tiles under the one role `tile`.
class TileModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a picker")

public:
    const QList<ShopTile>& Tiles() const { return m_tiles; }
    /// While the same things are listed their delegates stay, so that they can animate the change.
    void Show(QList<ShopTile> tiles);

    int rowCount(const QModelIndex&) const override { return int(m_tiles.size()); }
    QVariant data(const QModelIndex& index, int) const override
    {
        return QVariant::fromValue(m_tiles[index.row()]);
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "tile"}}; }

private:
    QList<ShopTile> m_tiles;
};
