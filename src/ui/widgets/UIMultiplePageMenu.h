/*
 * Holds the page items, which QML appends through the pages property, and the index of the current
 * one. The two buttons reach ChangePage through private slots that step by -1 and 1.
 */
#pragma once

#include "platform/Behaviour.h"

/// Shows one of several pages, starting at the first each time it appears. A button that leads nowhere hides.
class UIMultiplePageMenu : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* previousButton MEMBER previousButton REQUIRED)
    Q_PROPERTY(QQuickItem* nextButton MEMBER nextButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> pages READ Pages)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)

public:
    using Behaviour::Behaviour;

    int CurrentPage() const { return m_currentPage; }

    Q_INVOKABLE void ResetMenu();
    // The argument is a step relative to the current page, not an index: 1 moves forward, and 0
    // just refreshes the page and the buttons.
    Q_INVOKABLE void ChangePage(int pValue);
    Q_INVOKABLE void ShowPage(int pIndex, bool pShow);

    QQuickItem* previousButton = nullptr;
    QQuickItem* nextButton = nullptr;

signals:
    void currentPageChanged();

protected:
    void Awake() override;
    void OnEnable() override { ResetMenu(); }

private:
    QQmlListProperty<QQuickItem> Pages() { return {this, &m_pages}; }
    Q_SLOT void Previous() { ChangePage(-1); }
    Q_SLOT void Next() { ChangePage(1); }

    QList<QQuickItem*> m_pages;
    int m_currentPage = 0;
};
