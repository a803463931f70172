/*
 * Applies and reverts the elements of the undo list, where `pointer` marks the last one in effect.
 * Objects appear or vanish when their area is painted again, while a fill is set on its part
 * directly.
 */
#include "drawing/sketch_and_tint/History.h"

namespace Zult::SketchAndTint::Logic {

void History::AddToPool(Element element)
{
    Append(std::move(element));
    Apply(elements.back());
}

void History::UnDo()
{
    if (!CanUndo())
        return;
    const Element& undone = elements[pointer--];
    if (undone.object)
        return m_canvas.Invalidate(undone.object->Bounds());
    // A fill does not store the colour it replaced. After red and then blue on one part, undoing
    // blue finds red; with no earlier fill the initial colour returns.
    for (int index = pointer; index >= 0; --index) {
        if (elements[index].part == undone.part)
            return Apply(elements[index]);
    }
    undone.part->ApplyInitialColor();
}

void History::Redo()
{
    if (CanRedo())
        Apply(elements[++pointer]);
}

void History::RemoveLastElement()
{
    if (elements.empty())
        return;
    // Takes the element out of effect before it is destroyed, unless it was already undone.
    if (!CanRedo())
        UnDo();
    elements.pop_back();
}

void History::Apply(const Element& element)
{
    if (element.part)
        return element.part->SetColor(element.color, element.sortingOrder);
    element.object->sortingOrder = element.sortingOrder;
    m_canvas.Invalidate(element.object->Bounds());
}

} // namespace Zult::SketchAndTint::Logic
