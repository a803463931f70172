#include "shell/tutorials/TutorialStep.h"

#include "ui/ItemTree.h"

QList<QQuickItem*> TutorialStep::Content() const
{
    QList<QQuickItem*> items;
    for (QQuickItem* item : about) {
        if (!item || !item->isVisible())
            continue;
        const auto children = ItemTree::ShownChildren(item);
        if (!item->flags().testFlag(QQuickItem::ItemHasContents) && !children.isEmpty())
            items << children;
        else
            items << item;
    }
    return items;
}
