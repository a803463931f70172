/*
 * Declares the settings' flow: opening lists the children, `TrySetTime` asks for confirmation and
 * `SetTime` applies it.
 */
#pragma once

#include "accounts/adult/PGChildObject.h"

/// Sets each child's daily limit. Nothing is written before the warning is confirmed.
class TimerSettings : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* timerSettingsPanel MEMBER timerSettingsPanel REQUIRED)
    Q_PROPERTY(FadeEffect* warningPanel MEMBER warningPanel REQUIRED)
    Q_PROPERTY(QVariantList pgChildObjects READ Rows NOTIFY rowsChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OpenTimeSettings();
    // Slider changes that were not confirmed are dropped at the next opening, which makes the rows
    // anew.
    Q_INVOKABLE void CloseTimeSettings() { timerSettingsPanel->Show(false); }
    Q_INVOKABLE void TrySetTime() { warningPanel->Show(true); }
    Q_INVOKABLE void SetTime();

    FadeEffect* timerSettingsPanel = nullptr;
    FadeEffect* warningPanel = nullptr;

signals:
    void rowsChanged();

private:
    QVariantList Rows() const;
    void ListChildren();

    // Owned by this object as their QObject parent, and replaced at each listing.
    QList<PGChildObject*> m_rows;
};
