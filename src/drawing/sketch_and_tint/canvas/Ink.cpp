/*
 * Stores paint in cells that are created when first drawn on, so that empty areas take no memory.
 * Segments and sprites both go through Edit, which clips to the canvas, prepares the cells, and
 * invalidates the area once they are painted. Where `m_under` is set, its cells show through until
 * this ink has its own. Positions and sizes here are canvas pixels.
 */
#include "drawing/sketch_and_tint/canvas/Ink.h"

namespace Zult::SketchAndTint::Logic {

namespace {

/// How well the paper takes the pencil at a pixel: the same at every pass.
double Grain(int x, int y)
{
    // The shift leaves 0 to 255. A noise of 60 gives 0.75, and from 135 upwards the paper takes
    // the full 1.
    const uint noise = (uint(x) * 73856093u ^ uint(y) * 19349663u) * 2654435761u >> 24;
    return std::min(0.55 + noise / 300.0, 1.0);
}

/// New paint over older paint of the same stroke. Coverage never adds up, or every joint would show.
QRgb Overpaint(QRgb old, QRgb color, double coverage, double opacity)
{
    // The larger value wins: half coverage over an alpha of 128 stays 128, where blending would
    // darken the joint to about 192.
    const int alpha = std::max(qAlpha(old), int(255 * coverage * opacity + 0.5));
    // On an empty pixel the colour is mixed with itself, since mixing with transparent black would
    // darken the edge.
    const QRgb below = coverage < 1 && qAlpha(old) > 0 ? qUnpremultiply(old) : color;
    const auto mix = [coverage](int from, int to) { return int(from + (to - from) * coverage + 0.5); };
    return qPremultiply(qRgba(mix(qRed(below), qRed(color)), mix(qGreen(below), qGreen(color)),
                              mix(qBlue(below), qBlue(color)), alpha));
}

} // namespace

void Ink::DrawSegment(QLineF segment, double radius, QRgb color, bool grainy)
{
    // Half a pixel more gives a soft edge one pixel wide. With radius 5, coverage is 1 at distance
    // 4.5, 0.5 at 5 and 0 at 5.5.
    const double reach = radius + 0.5;
    const QRect box = QRectF(segment.p1(), segment.p2())
                          .normalized()
                          .adjusted(-reach, -reach, reach, reach)
                          .toAlignedRect();
    const double x1 = segment.x1(), y1 = segment.y1(), dx = segment.dx(), dy = segment.dy();
    // A segment of no length would divide by zero; with this minimum it comes out as a round dot.
    const double squaredLength = std::max(dx * dx + dy * dy, 1e-9);

    Edit(box, [&](QImage& image, QPoint corner) {
        // The box can span many cells, and each call may write only within its own image.
        const QRect part = box & QRect(corner, image.size());
        const int left = part.left(), right = part.right(), origin = corner.x();
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y - corner.y()));
            for (int x = left; x <= right; ++x) {
                const double px = x + 0.5 - x1, py = y + 0.5 - y1;
                // The nearest place on the segment, from 0 at its start to 1 at its end; the clamp
                // is what rounds the ends.
                const double along = std::clamp((px * dx + py * dy) / squaredLength, 0.0, 1.0);
                const double ox = px - along * dx, oy = py - along * dy;
                const double coverage = reach - std::sqrt(ox * ox + oy * oy);
                QRgb& pixel = row[x - origin];
                // Inside a plain stroke the colour simply replaces the pixel. The cells are
                // premultiplied, so this relies on an opaque colour.
                if (coverage >= 1 && !grainy)
                    pixel = color;
                else if (coverage > 0)
                    pixel = Overpaint(pixel, color, std::min(coverage, 1.0), grainy ? Grain(x, y) : 1);
            }
        }
    });
}

void Ink::DrawSprite(const QImage& sprite, QPointF centre, double degrees)
{
    QTransform placing;
    // The steps act on the sprite from the last to the first: its middle goes to the origin, it is
    // turned there, and then moved to `centre`.
    placing.translate(centre.x(), centre.y())
        .rotate(degrees)
        .translate(-sprite.width() / 2.0, -sprite.height() / 2.0);
    Edit(placing.mapRect(QRectF(sprite.rect())).toAlignedRect(), [&](QImage& image, QPoint corner) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter's origin is the corner of the cell, so the canvas position is shifted back
        // by it.
        painter.setTransform(placing * QTransform::fromTranslate(-corner.x(), -corner.y()));
        painter.drawImage(0, 0, sprite);
    });
}

void Ink::Clear()
{
    // Done while the cells are still known, so that the places they covered get painted without
    // them.
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell)
        m_canvas.Invalidate({cell.key(), cell->size()});
    m_cells.clear();
    m_bounds = {};
}

const QImage* Ink::Cell(QPoint corner) const
{
    const auto cell = m_cells.constFind(corner);
    if (cell != m_cells.cend())
        return &*cell;
    // The search goes down through the inks below until one has the cell; null means that nothing
    // is painted there.
    return m_under ? m_under->Cell(corner) : nullptr;
}

void Ink::Edit(QRect rect, const std::function<void(QImage&, QPoint)>& draw)
{
    rect &= m_canvas.Rect();
    Canvas::ForEachCell(rect, [&](QRect cell) {
        QImage& image = m_cells[cell.topLeft()];
        if (image.isNull()) {
            if (const QImage* below = m_under ? m_under->Cell(cell.topLeft()) : nullptr) {
                // An own cell hides the one below, so it has to start with that paint. QImage
                // shares the pixels until the first write, which leaves the lower ink unchanged.
                image = *below;
            } else {
                image = QImage(cell.size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(0);
            }
        }
        draw(image, cell.topLeft());
    });
    m_bounds |= rect;
    m_canvas.Invalidate(rect);
}

} // namespace Zult::SketchAndTint::Logic
