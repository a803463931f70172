/*
 * A change of settings, size or children asks for a polish, in which updatePolish() chooses the
 * shape, then the cell size, and then places the children. The results go into the same members
 * that hold the settings, so the next pass starts from them.
 */
#include "ui/layout/FlexibleGridLayout.h"

#include "ui/ItemTree.h"

FlexibleGridLayout::FlexibleGridLayout(QQuickItem* parent) : QQuickItem(parent)
{
    // polish() only schedules the work, so several changes before a frame cost one layout.
    connect(this, &FlexibleGridLayout::settingsChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void FlexibleGridLayout::updatePolish()
{
    const auto cells = ItemTree::ShownChildren(this);
    if (cells.isEmpty())
        return;
    ChooseShape(int(cells.size()));
    ChooseCellSize();

    for (int i = 0; i < cells.size(); ++i) {
        const int row = i / columns;
        const double x = leftPadding + (cellSize.width() + spacing.x()) * (i % columns);
        // Mirroring measures x from the right edge: in a width of 300 with cells of 100 and no
        // padding, the first cell goes to 200 instead of 0.
        cells[i]->setPosition({mirrored ? width() - x - cellSize.width() : x,
                               topPadding + (cellSize.height() + spacing.y()) * row});
        cells[i]->setSize(cellSize);
    }
}

void FlexibleGridLayout::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange) {
        // Hidden children take no cell, so showing or hiding one moves the others.
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        data.item->disconnect(this);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void FlexibleGridLayout::ChooseShape(int childCounts)
{
    if (fitType == Uniform || fitType == Width || fitType == Height) {
        fitX = fitY = true;
        // Five children give 3 by 3. Width then cuts the rows to 2, and Height the columns to 2.
        // Assigned without settingsChanged(), so a pass does not ask for another.
        rows = columns = qCeil(std::sqrt(childCounts));
    }
    // A setting of 0 would otherwise be divided by.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (fitType == Width || fitType == FixedColumns)
        rows = qCeil(double(childCounts) / columns);
    if (fitType == Height || fitType == FixedRows)
        columns = qCeil(double(childCounts) / rows);
}

void FlexibleGridLayout::ChooseCellSize()
{
    // With a width of 320, three columns, spacing of 10 and no padding, a cell gets (320 - 20) / 3
    // = 100.
    const double cellWidth = (width() - spacing.x() * (columns - 1) - leftPadding - rightPadding) / columns;
    const double cellHeight = (height() - spacing.y() * (rows - 1) - topPadding - bottomPadding) / rows;
    cellSize = {heightToWidth ? cellHeight
                : fitX        ? cellWidth
                              : cellSize.width(),
                widthToHeight ? cellWidth
                : fitY        ? cellHeight
                              : cellSize.height()};
}
