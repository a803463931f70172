/*
 * Collects the visible buttons once, after the item has some children, and connects each to
 * `OnButtonClicked`, which enables them all and then disables the sender.
 */
#include "ui/widgets/ButtonsSwitch.h"

#include "ui/ItemTree.h"

void ButtonsSwitch::SetAllInteractable()
{
    for (const auto& button : std::as_const(m_buttons)) {
        if (button)
            button->setEnabled(true);
    }
}

Routine ButtonsSwitch::FindButtons()
{
    // Children may be created after `Start`, so this waits until some are shown.
    while (ItemTree::ShownChildren(Item()).isEmpty()) {
        (void)co_await WaitForSignal(Item(), &QQuickItem::childrenChanged);
        co_await NextFrame(); // The others come with it.
    }
    for (auto* item : ItemTree::Of(Item())) {
        if (!item->isVisible() || !ItemTree::IsButton(item))
            continue;
        // The list is still empty for the first button, which is thus disabled; those after it are
        // enabled.
        item->setEnabled(!m_buttons.isEmpty());
        m_buttons.append(item);
        // Connected by name, because `QQuickItem` itself declares no `clicked` signal.
        connect(item, SIGNAL(clicked()), SLOT(OnButtonClicked()));
    }
}

void ButtonsSwitch::OnButtonClicked()
{
    auto* clicked = qobject_cast<QQuickItem*>(sender());
    SetAllInteractable();
    clicked->setEnabled(false);
}
