/*
 * Runs the changes between views as coroutines. `WaitForSelect` starts `Change`, which hides the
 * current view, waits out the new one's delay and displays it; `m_change` holds that run so that
 * the next request can stop it. `SelectNone` runs `HideCurrent` instead. A view's active flag
 * decides whether it must be hidden first and whether selecting it again has any effect.
 */
#include "ui/views/ViewStack.h"

#include "ui/Log.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

RoutineHandle ViewStack::WaitForSelect(View* selection)
{
    // A current view that is not active gets through, which `Init` relies on.
    if (!selection || (selection == m_currentSelection && selection->IsSelected()))
        return {};
    m_change.Stop();
    return m_change = StartCoroutine(Change(selection));
}

void ViewStack::Reselect(View* selection)
{
    // With no current view, `WaitForSelect` does not turn the request down and `Change` has
    // nothing to hide, so the view comes in without going out first.
    if (selection == m_currentSelection)
        SetCurrent(nullptr);
    Select(selection);
}

void ViewStack::SelectNone()
{
    if (!m_currentSelection || !m_currentSelection->IsSelected())
        return;
    m_change.Stop();
    // Not kept in `m_change`, so a later selection does not stop it and the two may overlap.
    StartCoroutine(HideCurrent());
}

void ViewStack::SelectPrevious()
{
    if (!m_currentSelection)
        return;
    // Without a `previousView` this does nothing, yet the signal still goes out; `SelectNext`
    // returns before either.
    Select(m_currentSelection->previousView);
    emit m_currentSelection->previousViewAsked();
}

void ViewStack::SelectNext()
{
    if (!m_currentSelection || !m_currentSelection->nextView)
        return;
    Select(m_currentSelection->nextView);
    emit m_currentSelection->nextViewAsked();
}

void ViewStack::Init()
{
    if (!m_currentSelection)
        return;
    // An active current view would be turned down by `WaitForSelect`, and hidden first by
    // `Change`.
    m_currentSelection->SetState(false, m_currentSelection->IsInTransition());
    m_currentSelection->Select();
}

void ViewStack::Awake()
{
    connect(&ExtendedStandaloneInputModule::Get(), &ExtendedStandaloneInputModule::backPressed, this, [this] {
        if (IsActive())
            SelectPrevious();
    });
}

Routine ViewStack::Change(View* selection)
{
    if (m_currentSelection && m_currentSelection->IsSelected()) {
        emit m_currentSelection->startHide();
        co_await m_currentSelection->Hide();
        // Read again after the wait, since a `HideCurrent` running alongside may have cleared it.
        if (auto* hidden = m_currentSelection) {
            hidden->Container()->setVisible(false);
            hidden->ResetView();
            emit hidden->hide();
            hidden->SetState(false, false);
        } else {
            qCInfo(logUi) << "Cette vue fait buguer" << parent();
        }
    }

    // Active from here, through the delay as well, though the container is switched on only after
    // it. Set before `SetCurrent`, so that those told of the new selection find it active.
    selection->SetState(true, true);
    SetCurrent(selection);
    if (selection->delay > 0)
        co_await WaitForSeconds(selection->delay);
    selection->Container()->setVisible(true);
    emit selection->preView();
    co_await selection->Display();
    selection->SetState(true, false);
    emit selection->view();
}

Routine ViewStack::HideCurrent()
{
    // Held in a local, as the current selection may be another view once `Hide` is done.
    auto* view = m_currentSelection;
    view->SetState(true, true);
    emit view->startHide();
    co_await view->Hide();

    // A change that overtook this hiding has put another view in place.
    if (m_currentSelection == view)
        SetCurrent(nullptr);
    view->Container()->setVisible(false);
    view->SetState(false, false);
    view->ResetView();
    emit view->hide();
}
