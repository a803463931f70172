#pragma once

#include "drawing/sketch_and_tint/canvas/Ink.h"
#include "drawing/sketch_and_tint/canvas/PaintLine.h"

namespace Zult::SketchAndTint::Logic {

/// A stroke. All its curves but the last are final and are inked once; the last is a draft over them, drawn
/// anew at each point. A point therefore costs the same however long the stroke is.
class Line : public Layer
{
public:
    struct Style {
        /// Its colours follow one another along the stroke, and come round again.
        QList<QColor> gradientColor{Qt::black};
        double width = 0.2;
        bool grainy = false;
        bool createPaintLines = false;
        /// When there is one, it is repeated along the stroke in place of paint. As wide as the stroke.
        QImage texture;
    };

    static constexpr double offsetBetweenPoints = 0.05;

    /// Times are in seconds, on any one clock.
    Line(Canvas& canvas, Style style, double now = 0);

    /// The first two points are always kept; a later one only if it is far enough from the last.
    void AddPoint(QPointF point, double now = 0);
    qsizetype GetPointsCount() const { return m_points.size(); }
    /// What a tap leaves: a round spot at the first point.
    void MakeDot();

    /// The smoothed curve, as it is drawn.
    QList<QPointF> Positions() const { return m_finalPositions + m_draftPositions; }
    const QList<PaintLine>& PaintLines() const { return m_paintLines; }

    QRect Bounds() const override { return m_bounds; }
    void Paint(QPainter& painter, QRect cell) const override;
    bool Advance(double seconds) override;

private:
    /// How far the drawing of the curve has got.
    struct Pen {
        QPointF position;
        double distance = 0;
        double nextSprite = 0;
    };

    void Draw(const QList<QPointF>& positions, Pen& pen, Ink& ink);
    void PaintTo(QPointF position, const Pen& pen, Ink& ink) const;
    void RepeatTextureTo(QPointF position, Pen& pen, Ink& ink) const;
    QColor ColorAt(double distance) const;

    Canvas& m_canvas;
    const Style m_style;
    QList<QPointF> m_points;
    QList<QPointF> m_finalPositions;
    QList<QPointF> m_draftPositions;
    Pen m_pen;
    Ink m_ink{m_canvas};
    Ink m_draft{m_canvas, &m_ink};
    QList<PaintLine> m_paintLines;
    /// Which drips may touch each cell.
    QMultiHash<QPoint, qsizetype> m_paintLinesByCell;
    double m_previousTime;
    QRect m_bounds;
};

} // namespace Zult::SketchAndTint::Logic
