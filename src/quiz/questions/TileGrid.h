#pragma once

#include <QQmlEngine>
#include <QSizeF>

/// Works out in how many columns a number of like tiles come out largest within an area.
class TileGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count NOTIFY changed)
    Q_PROPERTY(QSizeF area MEMBER area NOTIFY changed)
    Q_PROPERTY(QSizeF shape MEMBER shape NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing NOTIFY changed)
    Q_PROPERTY(double maximumScale MEMBER maximumScale NOTIFY changed)
    Q_PROPERTY(int columns READ Columns NOTIFY changed)
    Q_PROPERTY(QSizeF tile READ Tile NOTIFY changed)

public:
    using QObject::QObject;

    /// Of equally good ones, the fewest.
    int Columns() const
    {
        int best = 1;
        for (int columns = 2; columns <= count; ++columns) {
            if (ScaleFor(columns) > ScaleFor(best))
                best = columns;
        }
        return best;
    }
    QSizeF Tile() const { return shape * std::max(ScaleFor(Columns()), 0.0); }

    int count = 0;
    QSizeF area;
    QSizeF shape{1, 1};
    double spacing = 0;
    double maximumScale = 1;

signals:
    void changed();

private:
    double ScaleFor(int columns) const
    {
        const int rows = std::max((count + columns - 1) / columns, 1);
        const auto room = [this](double length, int tiles) { return (length + spacing) / tiles - spacing; };
        return std::min({room(area.width(), columns) / shape.width(), room(area.height(), rows) / shape.height(),
                         maximumScale});
    }
};
