#pragma once

#include "accounts/forms/BirthdayWidget.h"
#include "accounts/forms/VolumeForm.h"
#include "accounts/gate/ParentalGateChecker.h"
#include "accounts/settings/GanSelectionPanel.h"
#include "accounts/settings/ImportantInfoPanel.h"

/// The selected child's settings, written when the panel closes. `ChildSettings` shows it.
class SettingsPanel : public VolumeForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* settingsPanel MEMBER settingsPanel REQUIRED)
    Q_PROPERTY(QQuickItem* inputBlocker MEMBER inputBlocker REQUIRED)
    Q_PROPERTY(ParentalGateChecker* emailLock MEMBER emailLock REQUIRED)
    Q_PROPERTY(IdentityForm* identity MEMBER identity REQUIRED)
    Q_PROPERTY(BirthdayWidget* birthdayWidget MEMBER birthdayWidget REQUIRED)
    Q_PROPERTY(GanSelectionPanel* ganSelectionPanel MEMBER ganSelectionPanel REQUIRED)
    Q_PROPERTY(ImportantInfoPanel* importantInfoPanel MEMBER importantInfoPanel REQUIRED)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString ganLabel MEMBER m_ganLabel NOTIFY ganLabelChanged)
    /// The child's first name and the address that would take it, while `emailLock` asks.
    Q_PROPERTY(QStringList emailMove MEMBER m_emailMove NOTIFY emailMoveChanged)

public:
    using VolumeForm::VolumeForm;

    /// With `showGanSelection`, the first-time form and the chooser come first, and closing always writes.
    Q_INVOKABLE void Open(bool showGanSelection);
    Q_INVOKABLE void ShowGanSelection();
    /// Another e-mail gives the child to the family of that address, so only the adult's password, typed
    /// into `emailLock`, lets it be stored; `KeepEmail` puts the child's own back in the form.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void KeepEmail();

    bool IsOpen() const { return m_isOpen; }
    bool PlayerChanged() const;

    QQuickItem* settingsPanel = nullptr;
    QQuickItem* inputBlocker = nullptr;
    ParentalGateChecker* emailLock = nullptr;
    IdentityForm* identity = nullptr;
    BirthdayWidget* birthdayWidget = nullptr;
    GanSelectionPanel* ganSelectionPanel = nullptr;
    ImportantInfoPanel* importantInfoPanel = nullptr;

signals:
    void isOpenChanged();
    void ganLabelChanged();
    void emailMoveChanged();
    void closed();

protected:
    void Awake() override;

private:
    void ConfirmEmail();
    Routine RefreshAsync(bool showGanSelection);
    void Refresh();
    void SelectGan(const QString& ganName);
    Routine CloseAsync();
    /// The selected child as the form has it.
    Child Edited() const;

    QList<GanData> m_availableGan;
    QString m_currentGanName;
    /// Empty for no organisation, or one that is not on the list.
    QString m_ganLabel;
    QStringList m_emailMove;
    bool m_forceSave = false;
    bool m_isOpen = false;
};
