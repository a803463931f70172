/*
 * Filters and sorts the organisations on offer and passes the chosen name to the callback given to
 * `Show`. The names are worked out afresh at each read, and `changed` tells the view to read them
 * again.
 */
#include "accounts/settings/GanSelectionPanel.h"

#include <QCollator>

void GanSelectionPanel::Show(QList<GanData> availableGan, const QString& currentGan,
                             std::function<void(QString)> onGanSelected)
{
    m_availableGan = std::move(availableGan);
    m_currentGan = currentGan;
    m_onGanSelected = std::move(onGanSelected);
    // Clears the last search and emits `changed`, so it must follow the new list and current name.
    FilterByName({});
    SetActive(true);
}

void GanSelectionPanel::FilterByName(const QString& value)
{
    m_currentNameFilter = value.toLower();
    emit changed();
}

void GanSelectionPanel::Choose(const QString& name)
{
    m_onGanSelected(name);
    Hide();
}

QStringList GanSelectionPanel::FilteredGans() const
{
    QStringList names;
    for (const auto& gan : m_availableGan) {
        // Both sides are in lower case, so "PAR" finds "Paris".
        if (gan.name.toLower().contains(m_currentNameFilter) || m_currentNameFilter.isEmpty())
            names << gan.name;
    }
    // The C locale has no language's order to sort by, so English stands in.
    const QCollator collator(QLocale() == QLocale::c() ? QLocale(QLocale::English) : QLocale());
    std::stable_sort(names.begin(), names.end(), collator);
    // Being stable, it keeps the sorted order of the rest: with C current, A, B, C becomes C, A,
    // B.
    std::stable_partition(names.begin(), names.end(),
                          [this](const QString& name) { return name == m_currentGan; });
    return names;
}
