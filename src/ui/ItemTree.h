#pragma once

#include <QQuickItem>

namespace ItemTree {

/// The item and all that lies in it, shown or not, each before its children.
inline QList<QQuickItem*> Of(QQuickItem* root)
{
    QList<QQuickItem*> items{root};
    for (auto* child : root->childItems())
        items += Of(child);
    return items;
}

/// A `Pressable`, or anything else that is pressed and clicks as one does.
inline bool IsButton(const QQuickItem* item)
{
    const auto* type = item->metaObject();
    return type->indexOfSignal("clicked()") >= 0 && type->indexOfProperty("pressed") >= 0;
}

/// The children that take up room: the visible ones, less the repeaters that made them.
inline QList<QQuickItem*> ShownChildren(const QQuickItem* parent)
{
    auto children = parent->childItems();
    children.removeIf([](auto* child) { return !child->isVisible() || child->inherits("QQuickRepeater"); });
    return children;
}

} // namespace ItemTree
