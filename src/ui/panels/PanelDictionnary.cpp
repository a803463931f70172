#include "ui/panels/PanelDictionnary.h"

#include "foundation/ServiceLocator.h"
#include "ui/Log.h"

void PanelDictionnary::Open(FadeEffect* fadeEffect)
{
    const int index = IndexOf(fadeEffect);
    if (index < 0 || IsOpen(index))
        return;
    // Pushed first: a panel that opens another as it appears must lie under it.
    m_openedIndex.prepend(index);
    fadeEffect->Show(true);
    LogChange("open:", fadeEffect);

    for (const auto* pair : std::as_const(m_autoStarts)) {
        if (pair->Started == fadeEffect)
            Open(pair->ToAutoStart);
    }
}

void PanelDictionnary::Close()
{
    if (m_openedIndex.isEmpty())
        return;
    if (auto* panel = m_panels.value(m_openedIndex.takeFirst())) {
        panel->Show(false);
        LogChange("close:", panel);
    }
}

void PanelDictionnary::CloseIfTop(FadeEffect* fadeEffect)
{
    if (m_openedIndex.startsWith(IndexOf(fadeEffect)))
        Close();
}

void PanelDictionnary::CloseAll()
{
    const auto count = m_openedIndex.size();
    for (int i = 0; i < count; ++i) {
        Close();
        qCInfo(logUi) << "index:" << i;
    }
}

void PanelDictionnary::Switch(FadeEffect* fadeEffect)
{
    qCInfo(logUi) << "Switch";
    Close();
    Open(fadeEffect);
}

void PanelDictionnary::SwitchAll(FadeEffect* fadeEffect)
{
    qCInfo(logUi) << "Switch All";
    CloseAll();
    Open(fadeEffect);
}

void PanelDictionnary::Add(FadeEffect* fadeEffect)
{
    if (!m_panels.contains(fadeEffect))
        m_panels.append(fadeEffect);
}

void PanelDictionnary::Awake()
{
    // With none listed, the first panel to join would count as open without being shown, and could be
    // opened only once something had closed it.
    if (m_panels.isEmpty())
        m_openedIndex.clear();
    ServiceLocator::AddService<PanelDictionnary>(this);
}

void PanelDictionnary::LogChange(const char* change, const FadeEffect* panel) const
{
    qCInfo(logUi).noquote() << change << panel->Item()->objectName();
    QString list = "List:";
    for (const int index : m_openedIndex)
        list += ' ' + QString::number(index);
    qCInfo(logUi).noquote() << list;
}
