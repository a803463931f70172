#pragma once

#include "drawing/common/UndoList.h"
#include "drawing/sketch_and_tint/canvas/ShapePart.h"

namespace Zult::SketchAndTint::Logic {

/// A stroke or a stamp, which it owns; or else the fill of a part.
struct HistoryElement {
    std::unique_ptr<Layer> object;
    ShapePart* part = nullptr;
    QColor color;
    int sortingOrder = 0;
};

/// What was done on one shape. Only the strokes and stamps of the elements in effect are shown.
class History : public UndoList<HistoryElement>
{
public:
    using Element = HistoryElement;

    explicit History(Canvas& canvas) : m_canvas(canvas) {}

    void AddToPool(Element element);
    void UnDo();
    void Redo();
    /// Forgets the stroke that was begun last, as if it never had been.
    void RemoveLastElement();
    /// The end of the list, even when that is undone; null when it is empty.
    const Element* GetLastElement() const { return elements.empty() ? nullptr : &elements.back(); }

private:
    void Apply(const Element& element);

    Canvas& m_canvas;
};

} // namespace Zult::SketchAndTint::Logic
