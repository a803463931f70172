#pragma once

#include "ui/views/View.h"

/// A tab in a tree of tabs. Selecting it unselects its siblings and shows its view.
class TabMenu : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected MEMBER m_selected NOTIFY selectedChanged)
    Q_PROPERTY(TabMenuEnum type MEMBER type)
    Q_PROPERTY(TabMenu* parentMenu MEMBER parentMenu)
    Q_PROPERTY(View* linkedView MEMBER linkedView)

public:
    enum TabMenuEnum { None, Main, Inventory, Shop, Community, Settings };
    Q_ENUM(TabMenuEnum)

    using Behaviour::Behaviour;

    bool Selected() const { return m_selected; }

    Q_INVOKABLE void Select();
    /// Brings the view in again even if it is shown.
    Q_INVOKABLE void Reselect();
    Q_INVOKABLE void Unselect();
    /// Selects the ancestors, then this tab.
    Q_INVOKABLE void LinkSelect();
    /// Selects the ancestors, the root first.
    Q_INVOKABLE void RefocusParent();
    /// Unselects the children.
    Q_INVOKABLE void RedrawChild();
    Q_INVOKABLE void AddChildMenu(TabMenu* tab) { m_childMenu.append(tab); }

    TabMenuEnum type = None;
    TabMenu* parentMenu = nullptr;
    View* linkedView = nullptr;

signals:
    void selectedChanged();
    void tabSelected();
    void tabUnselected();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void TakeSelection();

    QList<QPointer<TabMenu>> m_childMenu;
    bool m_selected = false;
};
