/*
 * Cuts one region out of the picture as a map of brightness, and tints that map through its colour
 * table. Setting a colour just starts a fade; each advance moves the current colour nearer,
 * rewrites the table and asks the canvas to repaint the region. The pixels of the map stay as they
 * were cut.
 */
#include "drawing/sketch_and_tint/canvas/ShapePart.h"

#include "drawing/common/Easing.h"
#include "drawing/common/Region.h"

namespace Zult::SketchAndTint::Logic {

namespace {

constexpr double colorLerpSpeed = 7;
constexpr uchar inside = 255;

QVector3D Channels(QColor color)
{
    return QVector3D(float(color.red()), float(color.green()), float(color.blue()));
}

} // namespace

ShapePart::ShapePart(Canvas& canvas, QRect bounds, QImage shades, QColor color)
    : m_canvas(canvas), m_bounds(bounds), m_shades(std::move(shades)), m_initialColor(color),
      m_targetColor(color), m_color(Channels(color))
{
    // Wholly transparent until the first advance. Entry 0 stays so for good, which keeps the
    // surroundings of the region clear.
    m_shades.setColorTable(QList<QRgb>(256, 0));
}

std::unique_ptr<ShapePart> ShapePart::Cut(Canvas& canvas, QPoint pixel)
{
    const QImage& picture = canvas.Picture();
    if (!picture.valid(pixel) || Region::IsBorder(picture.pixel(pixel)))
        return nullptr;
    const QRgb color = picture.pixel(pixel);
    QImage scratch = picture;
    // The fill runs on a copy because just its runs are wanted; the picture must keep its greys
    // for the edge pass below.
    const Region region = Region::Fill(scratch, pixel, ~color, color);

    const auto withEdge = [&](const Region::Run& run) {
        // A run of 3 pixels at 10, 5 becomes a box of 5 by 3 at 9, 4. Clipping to the picture
        // keeps the rows read below within it.
        return QRect(run.x, run.y, run.length, 1).adjusted(-1, -1, 1, 1) & picture.rect();
    };
    QRect bounds;
    for (const Region::Run& run : region.Runs())
        bounds |= withEdge(run);
    QImage shades(bounds.size(), QImage::Format_Indexed8);
    shades.fill(0);
    for (const Region::Run& run : region.Runs())
        std::fill_n(shades.scanLine(run.y - bounds.top()) + (run.x - bounds.left()), run.length, inside);

    // The greys that soften an outline are tinted too, or a pale thread would run along it.
    for (const Region::Run& run : region.Runs()) {
        const QRect around = withEdge(run);
        for (int y = around.top(); y <= around.bottom(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + around.left();
            uchar* shade = shades.scanLine(y - bounds.top()) + (around.left() - bounds.left());
            for (const uchar* end = shade + around.width(); shade != end; ++shade, ++source) {
                // White is passed over, as its 255 would make a pixel beyond the outline count as
                // inside. Black writes 0 and so stays clear.
                if (*shade == 0 && qIsGray(*source) && qRed(*source) != inside)
                    *shade = uchar(qRed(*source));
            }
        }
    }
    return std::unique_ptr<ShapePart>(new ShapePart(canvas, bounds, std::move(shades), color));
}

bool ShapePart::Contains(QPoint pixel) const
{
    // The soft edge is painted but does not count as part of the region.
    return m_bounds.contains(pixel) && m_shades.pixelIndex(pixel - m_bounds.topLeft()) == inside;
}

void ShapePart::SetColor(QColor color, int order)
{
    m_targetColor = color;
    sortingOrder = order;
    // Set even when the colour is the same, since the table is filled in by the next advance.
    m_fading = true;
}

void ShapePart::Paint(QPainter& painter, QRect cell) const
{
    // A part in its initial state leaves the picture to show through. After a return to the
    // initial colour, it is painted until the fade ends.
    if (m_fading || sortingOrder != initialSortingOrder)
        painter.drawImage(cell.topLeft(), m_shades, cell.translated(-m_bounds.topLeft()));
}

bool ShapePart::Advance(double seconds)
{
    if (!m_fading)
        return false;
    const QVector3D target = Channels(m_targetColor);
    m_color += (target - m_color) * float(EasingStep(colorLerpSpeed, seconds));
    m_fading = (target - m_color).length() > 2;
    // Before the table is written, so that the last step shows the exact target.
    if (!m_fading)
        m_color = target;
    // The cost is 255 entries whatever the size of the region. A channel of 200 at shade 51
    // becomes 200 * 51 / 255 = 40.
    for (int shade = 1; shade <= inside; ++shade) {
        const QVector3D tinted = m_color * float(shade) / inside;
        m_shades.setColor(shade, qRgb(qRound(tinted.x()), qRound(tinted.y()), qRound(tinted.z())));
    }
    m_canvas.Invalidate(m_bounds);
    return m_fading;
}

} // namespace Zult::SketchAndTint::Logic
