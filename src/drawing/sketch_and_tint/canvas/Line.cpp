/*
 * Turns the points of a stroke into a smoothed curve and inks it. Each new point settles the curve
 * before the newest one, which is inked once with the stroke's own pen; the newest curve is
 * redrawn on the draft with a copy of that pen. Painting a cell copies the draft's image and lays
 * the drips over it, and advancing time moves the drips alone.
 */
#include "drawing/sketch_and_tint/canvas/Line.h"

#include "drawing/sketch_and_tint/canvas/BezierPath.h"

namespace Zult::SketchAndTint::Logic {

namespace {
constexpr double secondsBetweenDrips = 0.15;
constexpr double unitsPerGradientKey = 1.1;
// In stroke widths: along a stroke 0.2 wide, the sprites stand 0.21 apart.
constexpr double spriteSpacing = 1.05;
} // namespace

Line::Line(Canvas& canvas, Style style, double now)
    : m_canvas(canvas), m_style(std::move(style)), m_previousTime(now)
{
}

void Line::AddPoint(QPointF point, double now)
{
    // A point dropped here starts no drip either.
    if (m_points.size() >= 2 && QLineF(m_points.last(), point).length() < offsetBetweenPoints)
        return;
    m_points << point;
    const qsizetype count = m_points.size();
    if (count == 1) {
        m_pen.position = point;
        return;
    }
    if (count == 2)
        m_finalPositions << m_points.first();

    // The draft is emptied before the ink grows and redrawn after it: its cells are copied from
    // the ink when first touched, so a copy made earlier would lack the curve that settles now.
    m_draft.Clear();
    if (count > 2) {
        // With five points, curve 2 settles here and curve 3 becomes the new draft.
        const QList<QPointF> settled = BezierPath::SampleCurve(m_points, count - 3);
        m_finalPositions << settled;
        Draw(settled, m_pen, m_ink);
    }
    m_draftPositions = BezierPath::SampleCurve(m_points, count - 2);
    // A copy, so that the draft moves neither the distance nor the next sprite of the pen that
    // will later ink the same curve for good.
    Pen pen = m_pen;
    Draw(m_draftPositions, pen, m_draft);

    if (m_style.createPaintLines && now - m_previousTime >= secondsBetweenDrips) {
        m_previousTime = now;
        m_paintLines << PaintLine::Create(point, m_style.width, ColorAt(pen.distance));
        const QRect reach = m_paintLines.last().Bounds(m_canvas.PixelsPerUnit()) & m_canvas.Rect();
        Canvas::ForEachCell(reach, [this](QRect cell) {
            // Indexes stay good when the list grows and moves its drips, as pointers would not.
            // One entry per cell is enough, since a drip's bounds cover its whole fall from the
            // start.
            m_paintLinesByCell.insert(cell.topLeft(), m_paintLines.size() - 1);
        });
        m_bounds |= reach;
    }
}

// Needs a first point, and fewer than three in all: from the third on, the ink holds a curve and
// the pen has left the start. The tiny offset gives the way a length, without which no sprite of a
// texture would be drawn.
void Line::MakeDot()
{
    m_draft.Clear();
    m_finalPositions = {m_points.first()};
    m_draftPositions = {m_points.first() + QPointF(-0.015, 0.015)};
    Pen pen = m_pen;
    Draw(m_draftPositions, pen, m_draft);
}

void Line::Draw(const QList<QPointF>& positions, Pen& pen, Ink& ink)
{
    for (const QPointF position : positions) {
        if (m_style.texture.isNull())
            PaintTo(position, pen, ink);
        else
            RepeatTextureTo(position, pen, ink);
        // Moved on after the drawing, which reads the pen as the start of the piece.
        pen.distance += QLineF(pen.position, position).length();
        pen.position = position;
    }
    m_bounds |= ink.Bounds();
}

void Line::PaintTo(QPointF position, const Pen& pen, Ink& ink) const
{
    // Short pieces keep a gradient smooth, and spare a long diagonal the cost of its whole box.
    const double longestPiece = m_style.gradientColor.size() > 1 ? 0.08 : 0.5;
    const QLineF way(pen.position, position);
    // At least one piece, even for no length. A way of 0.2 with a gradient gives int(2.5) + 1 = 3
    // pieces.
    const int pieces = int(way.length() / longestPiece) + 1;
    const double scale = m_canvas.PixelsPerUnit();
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = double(piece) / pieces, to = double(piece + 1) / pieces;
        ink.DrawSegment({way.pointAt(from) * scale, way.pointAt(to) * scale}, m_style.width / 2 * scale,
                        ColorAt(pen.distance + to * way.length()).rgb(), m_style.grainy);
    }
}

void Line::RepeatTextureTo(QPointF position, Pen& pen, Ink& ink) const
{
    const QLineF way(pen.position, position);
    // Leftward, the texture is turned over so as not to stand on its head.
    const double degrees = way.dx() < 0 ? 180 - way.angle() : -way.angle();
    // The next sprite is at or beyond the pen's distance after each call, so a way of no length
    // skips the loop and its division. With the pen at 0.2, the next sprite at 0.21 and a way of
    // 0.05, the centre lies at a fifth of the way.
    for (; pen.nextSprite < pen.distance + way.length(); pen.nextSprite += m_style.width * spriteSpacing) {
        const QPointF centre = way.pointAt((pen.nextSprite - pen.distance) / way.length());
        ink.DrawSprite(m_style.texture, centre * m_canvas.PixelsPerUnit(), degrees);
    }
}

// Needs at least one key. With red and blue, a distance of 1.65 is place 1.5: halfway from blue
// back to red. A single key blends with itself.
QColor Line::ColorAt(double distance) const
{
    const QList<QColor>& keys = m_style.gradientColor;
    const double place = distance / unitsPerGradientKey;
    const auto key = qsizetype(place);
    const QColor from = keys[key % keys.size()], to = keys[(key + 1) % keys.size()];
    const auto mix = [share = place - double(key)](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

void Line::Paint(QPainter& painter, QRect cell) const
{
    if (const QImage* ink = m_draft.Cell(cell.topLeft()))
        painter.drawImage(cell.topLeft(), *ink);
    for (auto [drip, end] = m_paintLinesByCell.equal_range(cell.topLeft()); drip != end; ++drip)
        m_paintLines[*drip].Paint(painter, m_canvas.PixelsPerUnit());
}

bool Line::Advance(double seconds)
{
    bool moving = false;
    for (PaintLine& drip : m_paintLines) {
        if (drip.isLerping) {
            // The drip advances first in the test; the other way round, one moving drip would keep
            // all those after it from advancing.
            moving = drip.Advance(seconds) || moving;
            m_canvas.Invalidate(drip.Bounds(m_canvas.PixelsPerUnit()));
        }
    }
    return moving;
}

} // namespace Zult::SketchAndTint::Logic
