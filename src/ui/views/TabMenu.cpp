/*
 * Keeps one tab selected among the children of a parent. Selecting goes through `TakeSelection`,
 * which has the parent unselect its children before this tab is marked, and then turns to the
 * linked view. Tabs join their parent in `Awake`.
 */
#include "ui/views/TabMenu.h"

#include "ui/Log.h"

void TabMenu::Select()
{
    TakeSelection();
    if (linkedView)
        linkedView->Select();
}

void TabMenu::Reselect()
{
    TakeSelection();
    if (linkedView)
        linkedView->Reselect();
}

void TabMenu::Unselect()
{
    if (!m_selected)
        return;
    Assign(m_selected, false, &TabMenu::selectedChanged);
    emit tabUnselected();
    if (linkedView)
        linkedView->Select();
}

void TabMenu::LinkSelect()
{
    RefocusParent();
    Select();
}

void TabMenu::RefocusParent()
{
    if (!parentMenu)
        return;
    // The parent does the same with its own parent first, so for root, A and B, `LinkSelect` on B
    // selects root, then A, then B.
    parentMenu->LinkSelect();
    qCInfo(logUi).noquote() << parentMenu->parent()->objectName();
}

void TabMenu::RedrawChild()
{
    // Goes through a copy, since handlers of the signals sent by `Unselect` may add children.
    for (const auto& child : QList(m_childMenu)) {
        if (child)
            child->Unselect();
    }
}

void TabMenu::Awake()
{
    if (parentMenu)
        parentMenu->AddChildMenu(this);
}

void TabMenu::OnEnable()
{
    if (m_selected)
        Select();
}

void TabMenu::TakeSelection()
{
    if (parentMenu)
        parentMenu->RedrawChild();
    // Must follow `RedrawChild`, which also unselects this tab, being one of the parent's
    // children.
    Assign(m_selected, true, &TabMenu::selectedChanged);
    emit tabSelected();
}
