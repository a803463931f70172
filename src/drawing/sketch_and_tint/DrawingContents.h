#pragma once

#include "drawing/sketch_and_tint/History.h"
#include "drawing/sketch_and_tint/canvas/Line.h"

namespace Zult::SketchAndTint::Logic {

/// One shape's picture and all that is drawn on it. Whatever was done last lies on top.
class DrawingContents
{
public:
    /// Starts afresh on this picture.
    void SetSprite(const QImage& picture);
    const QImage& Sprite() const { return m_sprite; }
    /// Takes away every stroke, stamp and fill, and their history.
    void Clean();

    /// The stroke belongs to the history, and lives as long as its element.
    Line& BeginLine(Line::Style style, double now = 0);
    void DiscardLastLine();
    void AddStamp(const QImage& picture, QPointF position);
    /// False when there is no part at that place.
    bool FillPart(QPointF position, QColor color);

    /// Lets drips run, colours fade and stamps land. False once nothing moves.
    bool Advance(double seconds);
    /// The picture as it looks now.
    const QImage& Compose();
    /// The picture as it will look at rest; the very sprite when nothing is drawn on it.
    QImage Capture();

    Canvas canvas;
    History history{canvas};

private:
    void AddObject(std::unique_ptr<Layer> object);
    ShapePart* PartAt(QPoint pixel);
    /// Those that show, in no order.
    std::vector<Layer*> Layers() const;

    QImage m_sprite;
    /// A picture comes as pixels, so its parts are cut out as they are first tapped.
    std::vector<std::unique_ptr<ShapePart>> m_parts;
    int m_currentSortingOrder = 0;
    int m_lastPartSortingOrder = 0;
};

} // namespace Zult::SketchAndTint::Logic
