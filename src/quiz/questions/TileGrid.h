#pragma once

#include <QQmlEngine>
#include <QRectF>

/// Lays out a number of like tiles as large as an area allows, in rows that are each centred.
class TileGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count NOTIFY changed)
    Q_PROPERTY(QSizeF area MEMBER area NOTIFY changed)
    Q_PROPERTY(QSizeF shape MEMBER shape NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing NOTIFY changed)
    Q_PROPERTY(double maximumScale MEMBER maximumScale NOTIFY changed)
    Q_PROPERTY(QVariantList places READ Places NOTIFY changed)

public:
    using QObject::QObject;

    /// A rectangle for each tile.
    QVariantList Places() const;

    int count = 0;
    QSizeF area;
    QSizeF shape{1, 1};
    double spacing = 0;
    double maximumScale = 1;

signals:
    void changed();

private:
    int RowsFor(int columns) const { return (count + columns - 1) / columns; }
    double ScaleFor(int columns) const;
};
