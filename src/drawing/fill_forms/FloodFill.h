#pragma once

#include "drawing/common/Region.h"

/// The colouring tool's fills. Their points are in pixels from the picture's lower left corner, which is how
/// they are stored.
namespace Zult::FillForms::FloodFill {

/// The colour of a region that is not painted yet.
inline constexpr QRgb defaultColor = 0xFFFFFFFF;

/// The colour under the point; none outside the picture.
std::optional<QRgb> ColorAt(const QImage& texture, QPointF point);

/// Fills the region around the point that matches `oldColor`, unless that is the new colour or a border's.
Region Fill(QImage& texture, QPointF clickPoint, QRgb newColor, QRgb oldColor);

} // namespace Zult::FillForms::FloodFill
