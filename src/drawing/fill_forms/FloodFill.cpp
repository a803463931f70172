/*
 * Turns stored points, whose y runs upwards, into pixels of a QImage, whose rows run downwards,
 * and hands the painting to Region::Fill().
 */
#include "drawing/fill_forms/FloodFill.h"

namespace Zult::FillForms {

namespace {

// With a height of 100, y = 0.5 is row 99 and y = 99.5 is row 0. The negated test also turns away
// NaN, which fails every comparison.
std::optional<QPoint> PixelAt(const QImage& texture, QPointF point)
{
    if (!(point.x() >= 0 && point.x() < texture.width() && point.y() >= 0 && point.y() < texture.height()))
        return {};
    return QPoint(int(point.x()), texture.height() - 1 - int(point.y()));
}

} // namespace

std::optional<QRgb> FloodFill::ColorAt(const QImage& texture, QPointF point)
{
    const auto pixel = PixelAt(texture, point);
    return pixel ? std::optional(texture.pixel(*pixel)) : std::nullopt;
}

Region FloodFill::Fill(QImage& texture, QPointF clickPoint, QRgb newColor, QRgb oldColor)
{
    const auto seed = PixelAt(texture, clickPoint);
    if (!seed || newColor == oldColor || Region::IsBorder(oldColor))
        return {};
    return Region::Fill(texture, *seed, newColor, oldColor);
}

} // namespace Zult::FillForms
