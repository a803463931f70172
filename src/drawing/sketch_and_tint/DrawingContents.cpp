/*
 * Keeps a picture's strokes, stamps and part fills in one history, and composes those in effect by
 * sorting order. Objects belong to their history elements, while parts belong to this class and
 * are only pointed to by them.
 */
#include "drawing/sketch_and_tint/DrawingContents.h"

#include "drawing/sketch_and_tint/canvas/Stamp.h"

namespace Zult::SketchAndTint::Logic {

void DrawingContents::SetSprite(const QImage& picture)
{
    Clean();
    m_sprite = picture;
    canvas.SetPicture(picture);
}

void DrawingContents::Clean()
{
    // The history goes first, because its elements hold bare pointers to the parts.
    history.Reset();
    m_parts.clear();
    m_currentSortingOrder = m_lastPartSortingOrder = 0;
    canvas.Invalidate(canvas.Rect());
}

Line& DrawingContents::BeginLine(Line::Style style, double now)
{
    auto owned = std::make_unique<Line>(canvas, std::move(style), now);
    Line& line = *owned;
    AddObject(std::move(owned));
    return line;
}

// Only for a stroke that is still the newest element, since it takes back the last order number
// given to an object.
void DrawingContents::DiscardLastLine()
{
    --m_currentSortingOrder;
    history.RemoveLastElement();
}

void DrawingContents::AddStamp(const QImage& picture, QPointF position)
{
    AddObject(std::make_unique<Stamp>(canvas, picture, position));
}

void DrawingContents::AddObject(std::unique_ptr<Layer> object)
{
    // Goes above both the last object and the last fill: after object 3 and a fill at 4, the next
    // object gets 5.
    m_currentSortingOrder = std::max(m_currentSortingOrder, m_lastPartSortingOrder) + 1;
    history.AddToPool({.object = std::move(object), .sortingOrder = m_currentSortingOrder});
}

bool DrawingContents::FillPart(QPointF position, QColor color)
{
    // Rounding down keeps a point just outside the edge outside: -0.5 becomes -1, where a cast
    // would give 0.
    const QPointF pixel = position * canvas.PixelsPerUnit();
    ShapePart* part = PartAt({qFloor(pixel.x()), qFloor(pixel.y())});
    if (!part)
        return false;
    const History::Element* last = history.GetLastElement();
    // Tapping the newest filled part again with the same colour succeeds but adds no second undo
    // step.
    if (!last || last->part != part || part->TargetColor() != color) {
        m_lastPartSortingOrder = m_currentSortingOrder + 1;
        history.AddToPool({.part = part, .color = color, .sortingOrder = m_lastPartSortingOrder});
    }
    return true;
}

ShapePart* DrawingContents::PartAt(QPoint pixel)
{
    for (const auto& part : m_parts) {
        if (part->Contains(pixel))
            return part.get();
    }
    auto part = ShapePart::Cut(canvas, pixel);
    // The vector holds pointers, so a part stays where it is when more are added.
    return part ? m_parts.emplace_back(std::move(part)).get() : nullptr;
}

bool DrawingContents::Advance(double seconds)
{
    bool moving = false;
    // Advance() stands before the `||` so that each layer moves on; the other way round, the first
    // moving layer would stop the rest.
    for (Layer* layer : Layers())
        moving = layer->Advance(seconds) || moving;
    return moving;
}

const QImage& DrawingContents::Compose()
{
    std::vector<Layer*> layers = Layers();
    std::ranges::stable_sort(layers, {}, &Layer::sortingOrder);
    return canvas.Compose({layers.begin(), layers.end()});
}

QImage DrawingContents::Capture()
{
    if (!history.CanUndo())
        return m_sprite;
    // This settles the layers themselves, not copies, so their animations are over afterwards.
    for (Layer* layer : Layers())
        layer->Settle();
    return Compose();
}

std::vector<Layer*> DrawingContents::Layers() const
{
    std::vector<Layer*> layers;
    for (const auto& part : m_parts)
        layers.push_back(part.get());
    // Objects past the pointer are undone and left out. Elements that are fills have no object, as
    // their parts were added above.
    for (int index = 0; index <= history.pointer; ++index) {
        if (Layer* object = history.elements[index].object.get())
            layers.push_back(object);
    }
    return layers;
}

} // namespace Zult::SketchAndTint::Logic
