#pragma once

#include "drawing/common/Region.h"
#include "drawing/common/UndoList.h"

namespace Zult::FillForms {

struct HistoryElement {
    QPointF position;
    QRgb newColor = 0;
    QRgb oldColor = 0;
    /// What the fill changed, while it is in effect. A second fill could not undo it: a black region runs
    /// into its outlines, and any other into a neighbour of the same colour.
    Region region;
};

/// One shape's working copy, and the fills made on it.
struct History : UndoList<HistoryElement> {
    /// Fills the region under the point and records it. False if that changed nothing.
    bool AddToHistory(QPointF position, QRgb newColor);
    void Undo();
    void Redo();

    /// The elements in effect that a fresh picture is to get again: those whose point is still white on it.
    QList<int> ElementsToReplay() const;
    void Replay(int index);

    QImage imageReference;
    /// Tells the picture and the child that the fills were made for.
    QString owner;
};

} // namespace Zult::FillForms
