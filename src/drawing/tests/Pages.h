#pragma once

#include <QBuffer>
#include <QPainter>

/// A white page of 1200 × 900 with a black line down its middle.
inline QImage TwoHalves()
{
    QImage page(1200, 900, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter(&page).fillRect(594, 0, 12, 900, Qt::black);
    return page;
}

inline constexpr QPointF leftHalf{0.25, 0.5};
inline constexpr QPointF rightHalf{0.75, 0.5};

inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;
// Of the paint box.
inline constexpr QRgb red = 0xFFF03A47;
inline constexpr QRgb blue = 0xFF2F7BEA;

/// `at` runs from (0, 0) at the top left to (1, 1).
inline QRgb ColorAt(const QImage& picture, QPointF at)
{
    return picture.pixel(int(at.x() * picture.width()), int(at.y() * picture.height()));
}

inline QByteArray Png(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}
