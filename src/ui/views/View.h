#pragma once

#include "platform/Behaviour.h"

class ViewStack;
Q_MOC_INCLUDE("ui/views/ViewStack.h")

/// One of the screens of which a `ViewStack` shows one at a time. Its item, or its container, starts hidden.
/// Without a stack it ignores every request.
class View : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewStack* viewStack MEMBER viewStack)
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(double delay MEMBER delay)
    Q_PROPERTY(double fixedDuration MEMBER fixedDuration)
    Q_PROPERTY(View* previousView MEMBER previousView)
    Q_PROPERTY(View* nextView MEMBER nextView)
    Q_PROPERTY(bool isActive READ IsSelected NOTIFY stateChanged)
    Q_PROPERTY(bool isInTransition READ IsInTransition NOTIFY stateChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Select();
    /// Also makes `from` the target of the back key.
    Q_INVOKABLE void Select(View* from);
    Q_INVOKABLE void Reselect();
    Q_INVOKABLE void Unselect();
    Q_INVOKABLE void SelectPrevious();
    RoutineHandle WaitForSelect();

    /// Lets the controls in the view take touches, or not, without changing their look. A control is left as
    /// it is by the first call that meets it.
    Q_INVOKABLE void RaycastTarget(bool value);

    /// Shown, or being shown or hidden.
    bool IsSelected() const { return m_isActive; }
    bool IsInTransition() const { return m_isInTransition; }

    ViewStack* viewStack = nullptr;
    /// What is switched on and off; the component's own item unless set.
    QQuickItem* container = nullptr;
    /// Game seconds between the last view's hiding and this one's appearing.
    double delay = 0;
    double fixedDuration = 0.5;
    View* previousView = nullptr;
    View* nextView = nullptr;

signals:
    /// Switched on, about to be brought in.
    void preView();
    /// Brought in.
    void view();
    void startHide();
    /// Taken out and switched off.
    void hide();
    void previousViewAsked();
    void nextViewAsked();
    void stateChanged();

protected:
    // The stack runs these.
    virtual Routine Display() { return NextFrame(); }
    virtual Routine Hide() { return NextFrame(); }
    virtual void ResetView() {}

    QQuickItem* Container() const { return container ? container : Item(); }

private:
    friend class ViewStack;

    struct HitTarget {
        QPointer<QQuickItem> item;
        Qt::MouseButtons buttons;
        bool touch;
    };

    void SetState(bool active, bool inTransition);

    QList<HitTarget> m_raycastYes;
    bool m_isActive = false;
    bool m_isInTransition = false;
};
