/*
 * Passes requests on to the stack, which decides when the view comes and goes, and keeps the state
 * the stack reports through `SetState`. `RaycastTarget` remembers what each control accepted so
 * that it can be given back.
 */
#include "ui/views/View.h"

#include "ui/ItemTree.h"
#include "ui/views/ViewStack.h"

void View::Select()
{
    WaitForSelect();
}

void View::Select(View* from)
{
    previousView = from;
    Select();
}

void View::Reselect()
{
    if (viewStack)
        viewStack->Reselect(this);
}

void View::Unselect()
{
    if (viewStack)
        viewStack->SelectNone();
}

void View::SelectPrevious()
{
    if (viewStack)
        viewStack->SelectPrevious();
}

RoutineHandle View::WaitForSelect()
{
    return viewStack ? viewStack->WaitForSelect(this) : RoutineHandle();
}

void View::RaycastTarget(bool value)
{
    // Controls may be destroyed between calls; their entries go before the loop below follows the
    // pointers.
    m_raycastYes.removeIf([](const HitTarget& target) { return !target.item; });
    QSet<const QQuickItem*> known;
    for (const auto& target : std::as_const(m_raycastYes)) {
        // A control recorded with the left button gets `NoButton` on false, and the left button
        // again on true.
        target.item->setAcceptedMouseButtons(value ? target.buttons : Qt::NoButton);
        target.item->setAcceptTouchEvents(value && target.touch);
        known.insert(target.item);
    }
    for (auto* item : ItemTree::Of(Item())) {
        // Recorded while still accepting, as there would be nothing to restore from `NoButton`.
        // `known` keeps a control that is on from being listed twice.
        if (item->acceptedMouseButtons() != Qt::NoButton && !known.contains(item))
            m_raycastYes.append({item, item->acceptedMouseButtons(), item->acceptTouchEvents()});
    }
}

void View::SetState(bool active, bool inTransition)
{
    m_isActive = active;
    m_isInTransition = inTransition;
    emit stateChanged();
}
