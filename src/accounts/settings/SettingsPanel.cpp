#include "accounts/settings/SettingsPanel.h"

#include "accounts/Users.h"
#include "foundation/Extension.h"

void SettingsPanel::Open(bool showGanSelection)
{
    if (m_isOpen)
        return;
    Assign(m_isOpen, true, &SettingsPanel::isOpenChanged);
    StartCoroutine(RefreshAsync(showGanSelection));
}

Routine SettingsPanel::RefreshAsync(bool showGanSelection)
{
    if (m_availableGan.isEmpty()) {
        inputBlocker->setVisible(true);
        const auto found = co_await FirebaseSetup::db->Collection("Campora").Get();
        inputBlocker->setVisible(false);
        if (!found)
            qCCritical(logAccounts) << "Could not load the organisations:" << found.error();
        if (!found && showGanSelection) {
            // With only "none" on offer, the child would be stored as having none and never asked again.
            Assign(m_isOpen, false, &SettingsPanel::isOpenChanged);
            co_return;
        }
        for (const auto& document : found.value_or({}))
            m_availableGan << GanData(document);
    }

    Refresh();
    m_forceSave = showGanSelection;
    if (!showGanSelection)
        co_return;
    settingsPanel->setVisible(false);
    importantInfoPanel->Show([this, email = Session::player->Email] {
        Refresh();
        Session::player->Email = email; // Another one stays in the form until it is confirmed.
        ShowGanSelection();
    });
}

void SettingsPanel::Refresh()
{
    const Child& child = *Session::player;
    identity->Fill(child);
    birthdayWidget->Init(child.GetBirthdayDateExact(), child.IsBirthdayTomorrow());
    SelectGan(child.Gan);
    ShowVolumes();
}

void SettingsPanel::SelectGan(const QString& ganName)
{
    settingsPanel->setVisible(true);
    m_currentGanName = ganName;
    const bool listed = std::ranges::count(m_availableGan, ganName, &GanData::name) > 0;
    Assign(m_ganLabel, listed ? ganName : QString(), &SettingsPanel::ganLabelChanged);
}

void SettingsPanel::ShowGanSelection()
{
    settingsPanel->setVisible(false);
    ganSelectionPanel->Show(m_availableGan, m_currentGanName,
                            [this](const QString& name) { SelectGan(name); });
}

Child SettingsPanel::Edited() const
{
    Child child = *Session::player;
    identity->CopyTo(child);
    child.Gan = m_currentGanName;
    child.Birthday = Extension::ToFirebaseTimestamp(birthdayWidget->Date());
    return child;
}

bool SettingsPanel::PlayerChanged() const
{
    const auto shown = [](const Child& child) {
        return QStringList{child.Name, child.Firstname, child.Email, child.Phone, child.Gan, child.Birthday};
    };
    return shown(Edited()) != shown(*Session::player);
}

void SettingsPanel::Close()
{
    if (!m_isOpen || inputBlocker->isVisible() || !identity->EndEdit())
        return;
    if (identity->emailInputField->Email() != Session::player->Email)
        emailWarning->setVisible(true);
    else
        StartCoroutine(CloseAsync());
}

void SettingsPanel::ConfirmEmail()
{
    emailWarning->setVisible(false);
    StartCoroutine(CloseAsync());
}

void SettingsPanel::KeepEmail()
{
    emailWarning->setVisible(false);
    identity->emailInputField->Init(Session::player->Email);
}

Routine SettingsPanel::CloseAsync()
{
    if (PlayerChanged() || m_forceSave) {
        inputBlocker->setVisible(true);
        *Session::player = Edited();
        co_await Session::player->UpdateChild();
    }
    Audio()->saveAll();
    Assign(m_isOpen, false, &SettingsPanel::isOpenChanged);
    settingsPanel->setVisible(false);
    inputBlocker->setVisible(false);
    emit closed();
}
