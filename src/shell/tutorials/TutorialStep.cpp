/*
 * Holds what a step points at and speaks of: QML fills the list through callbacks, and Content
 * resolves it to the items shown at that moment.
 */
#include "shell/tutorials/TutorialStep.h"

#include "ui/ItemTree.h"

void TutorialStep::SetTarget(QQuickItem* item)
{
    if (target == item)
        return;
    target = item;
    emit targetChanged();
}

namespace {

using ItemList = QQmlListProperty<QQuickItem>;

QList<QPointer<QQuickItem>>& Items(ItemList* list)
{
    // The cast relies on About passing the step itself as the list's object.
    return static_cast<TutorialStep*>(list->object)->about;
}

} // namespace

QQmlListProperty<QQuickItem> TutorialStep::About()
{
    return {this,
            nullptr,
            [](ItemList* list, QQuickItem* item) { Items(list).append(item); },
            [](ItemList* list) { return Items(list).size(); },
            [](ItemList* list, qsizetype index) { return Items(list).at(index).data(); },
            [](ItemList* list) { Items(list).clear(); }};
}

QList<QQuickItem*> TutorialStep::Content() const
{
    QList<QQuickItem*> items;
    for (QQuickItem* item : about) {
        // A destroyed item stays in the list as a null pointer, so it is skipped here.
        if (!item || !item->isVisible())
            continue;
        const auto children = ItemTree::ShownChildren(item);
        // An item without shown children stands for itself, even if it paints nothing.
        if (!item->flags().testFlag(QQuickItem::ItemHasContents) && !children.isEmpty())
            items << children;
        else
            items << item;
    }
    return items;
}
