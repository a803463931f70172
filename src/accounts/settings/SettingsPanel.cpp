#include "accounts/settings/SettingsPanel.h"

#include "accounts/Users.h"
#include "foundation/Extension.h"

#include <QScopeGuard>

namespace {

/// Blocks the screen until it ends or goes out of scope, even when the routine that holds it is stopped on
/// its way: a blocker left behind would hold the child there for good.
class InputBlock
{
public:
    explicit InputBlock(QQuickItem* blocker) : m_blocker(blocker) { blocker->setVisible(true); }
    ~InputBlock() { End(); }
    Q_DISABLE_COPY_MOVE(InputBlock)

    void End()
    {
        if (m_blocker)
            m_blocker->setVisible(false);
        m_blocker = nullptr;
    }

private:
    QPointer<QQuickItem> m_blocker;
};

} // namespace

void SettingsPanel::Awake()
{
    connect(emailLock, &ParentalGateChecker::passwordValid, this, &SettingsPanel::ConfirmEmail);
}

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
        InputBlock blocked(inputBlocker);
        // Stopped on its way, when the screen is hidden, the load leaves the settings closed: still counted
        // as open, they could not be opened again.
        auto closed = qScopeGuard([this] { Assign(m_isOpen, false, &SettingsPanel::isOpenChanged); });
        const auto found = co_await FirebaseSetup::db->Collection("Campora").Get();
        closed.dismiss();
        blocked.End();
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
    if (const QString email = identity->emailInputField->Email(); email != Session::player->Email) {
        Assign(m_emailMove, {Edited().Firstname, email}, &SettingsPanel::emailMoveChanged);
        emailLock->Lock();
    } else {
        StartCoroutine(CloseAsync());
    }
}

void SettingsPanel::ConfirmEmail()
{
    if (m_isOpen && !m_emailMove.isEmpty())
        StartCoroutine(CloseAsync());
}

void SettingsPanel::KeepEmail()
{
    Assign(m_emailMove, {}, &SettingsPanel::emailMoveChanged);
    identity->emailInputField->Init(Session::player->Email);
}

Routine SettingsPanel::CloseAsync()
{
    const InputBlock blocked(inputBlocker);
    if (PlayerChanged() || m_forceSave) {
        *Session::player = Edited();
        co_await Session::player->UpdateChild();
    }
    Audio()->saveAll();
    Assign(m_emailMove, {}, &SettingsPanel::emailMoveChanged);
    Assign(m_isOpen, false, &SettingsPanel::isOpenChanged);
    settingsPanel->setVisible(false);
    emit closed();
}
