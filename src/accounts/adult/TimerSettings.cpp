/*
 * Builds one row for each child that has a record at the gate, and on confirmation hands the
 * changed limits to the gate and saves them together.
 */
#include "accounts/adult/TimerSettings.h"

#include "foundation/ServiceLocator.h"

void TimerSettings::OpenTimeSettings()
{
    timerSettingsPanel->Show(true);
    ListChildren();
}

void TimerSettings::SetTime()
{
    warningPanel->Show(false);
    // Each changed row only updates the gate's records, so this must come before `gate->Save()`.
    for (auto* row : std::as_const(m_rows))
        row->Save();
    auto* gate = ServiceLocator::GetService<ParentalGate>();
    gate->Save();
    // After the child list has been loaded again, the last player is none of its children: nobody plays.
    if (Session::parent->childs.contains(Session::player.Get()))
        gate->SelectPlayer();
    // New rows start from the limits just stored, with nothing marked as modified.
    ListChildren();
}

QVariantList TimerSettings::Rows() const
{
    QVariantList rows;
    for (auto* row : m_rows)
        rows << QVariant::fromValue(row);
    return rows;
}

void TimerSettings::ListChildren()
{
    // The list is emptied first, and the old rows are deleted later, from the event loop, as the
    // screen may still be using them.
    for (auto* row : std::exchange(m_rows, {}))
        row->deleteLater();
    auto* gate = ServiceLocator::GetService<ParentalGate>();
    for (const auto& child : std::as_const(Session::parent->childs)) {
        int index = -1;
        // Also fills `index`, by which the row later replaces its limit.
        if (const auto* record = gate->GetPGChildDataByID(child->Id_joueur, &index))
            m_rows.emplace_back(new PGChildObject(this))->Init(*child, *record, index, gate);
        else
            qCWarning(logAccounts) << "something went wrong with pgChildData";
    }
    emit rowsChanged();
}
