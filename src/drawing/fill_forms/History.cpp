#include "drawing/fill_forms/History.h"

#include "drawing/fill_forms/FloodFill.h"

namespace Zult::FillForms {

bool History::AddToHistory(QPointF position, QRgb newColor)
{
    const auto oldColor = FloodFill::ColorAt(imageReference, position);
    if (!oldColor)
        return false;
    Region region = FloodFill::Fill(imageReference, position, newColor, *oldColor);
    if (region.IsEmpty())
        return false;
    Append({position, newColor, *oldColor, std::move(region)});
    return true;
}

void History::Undo()
{
    if (!CanUndo())
        return;
    HistoryElement& element = elements[pointer--];
    // One made on another copy of the picture, stored or painted over in the other tool since, has no region
    // here: what still has its colour around its point goes back.
    if (element.region.IsEmpty())
        FloodFill::Fill(imageReference, element.position, element.oldColor, element.newColor);
    else
        std::exchange(element.region, {}).Restore(imageReference);
}

void History::Redo()
{
    if (!CanRedo())
        return;
    HistoryElement& element = elements[++pointer];
    element.region = FloodFill::Fill(imageReference, element.position, element.newColor, element.oldColor);
}

QList<int> History::ElementsToReplay() const
{
    QList<int> indexes;
    for (int index = 0; index <= pointer; ++index) {
        const auto color = FloodFill::ColorAt(imageReference, elements[index].position);
        if (color && Region::ColorEquals(*color, FloodFill::defaultColor))
            indexes << index;
    }
    return indexes;
}

void History::Replay(int index)
{
    // Each goes over the one before, so the newest wins its region and undo uncovers the others in turn.
    HistoryElement& element = elements[index];
    const QRgb present = FloodFill::ColorAt(imageReference, element.position).value_or(0);
    element.region = FloodFill::Fill(imageReference, element.position, element.newColor, present);
}

} // namespace Zult::FillForms
