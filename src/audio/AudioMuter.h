#pragma once

#include "platform/Behaviour.h"

#include <QPointer>

class AudioSource;

/// Mutes or stops every sound of the scene. The M key toggles it, except while a text is being typed.
class AudioMuter : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool muted READ IsMuted NOTIFY mutedChanged)

public:
    using Behaviour::Behaviour;

    bool IsMuted() const { return m_muted; }

    Q_INVOKABLE void ToggleAudio() { SetAudioMute(!m_muted, true); }
    Q_INVOKABLE void StopAudio() { SetAudioMute(false, false); }
    /// These two are named after the muter, not the sound: enabling it mutes.
    Q_INVOKABLE void DisableAllAudio() { SetAudioMute(false, true); }
    Q_INVOKABLE void EnableAllAudio() { SetAudioMute(true, true); }
    /// With `backGround`, looping sources run on, muted or not. All others stop.
    Q_INVOKABLE void SetAudioMute(bool mute, bool backGround);

signals:
    void mutedChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_muted = false;
    QList<QPointer<AudioSource>> m_mutedSources;
};
