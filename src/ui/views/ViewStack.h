#pragma once

#include "ui/views/View.h"

/// Shows one view at a time: a change hides the present view to the end, then brings in the new one.
/// The back key selects the present view's `previousView`.
class ViewStack : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View* currentSelection MEMBER m_currentSelection NOTIFY currentSelectionChanged)

public:
    using Behaviour::Behaviour;

    View* CurrentSelection() const { return m_currentSelection; }

    /// Interrupts a change under way. Nothing for the view that is shown already.
    Q_INVOKABLE void Select(View* selection) { WaitForSelect(selection); }
    /// The change that was started, if any.
    RoutineHandle WaitForSelect(View* selection);
    /// Brings the view in even if it is shown.
    Q_INVOKABLE void Reselect(View* selection);
    Q_INVOKABLE void SelectNone();
    Q_INVOKABLE void SelectPrevious();
    Q_INVOKABLE void SelectNext();
    /// Brings the present view in again.
    Q_INVOKABLE void Init();

signals:
    void currentSelectionChanged();

protected:
    void Awake() override;
    void OnEnable() override { Init(); }
    void Start() override { Init(); }

private:
    Routine Change(View* selection);
    Routine HideCurrent();
    void SetCurrent(View* view) { Assign(m_currentSelection, view, &ViewStack::currentSelectionChanged); }

    View* m_currentSelection = nullptr;
    RoutineHandle m_change;
};
