/*
 * Both buttons and the reset end in ChangePage, which hides the current page, moves the index by a
 * clamped step, shows the page found there and updates the buttons.
 */
#include "ui/widgets/UIMultiplePageMenu.h"

#include "ui/Log.h"

void UIMultiplePageMenu::ResetMenu()
{
    for (int page = 0; page < m_pages.size(); ++page)
        ShowPage(page, false);
    m_currentPage = 0;
    ChangePage(0);
}

void UIMultiplePageMenu::ChangePage(int pValue)
{
    // Stays 0 for an empty list, so the clamp range is valid and both buttons hide.
    const int last = std::max(int(m_pages.size()) - 1, 0);
    ShowPage(m_currentPage, false);
    m_currentPage = std::clamp(m_currentPage + pValue, 0, last);
    qCInfo(logUi) << " ======== val :" << m_currentPage;
    ShowPage(m_currentPage, true);
    previousButton->setVisible(m_currentPage > 0);
    nextButton->setVisible(m_currentPage < last);
    emit currentPageChanged();
}

void UIMultiplePageMenu::ShowPage(int pIndex, bool pShow)
{
    if (auto* page = m_pages.value(pIndex)) {
        page->setOpacity(pShow ? 1 : 0);
        page->setEnabled(pShow);
    }
}

void UIMultiplePageMenu::Awake()
{
    connect(previousButton, SIGNAL(clicked()), SLOT(Previous()));
    connect(nextButton, SIGNAL(clicked()), SLOT(Next()));
}
