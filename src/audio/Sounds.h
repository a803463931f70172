#pragma once

#include "platform/sound/AudioSource.h"

/// What any screen needs to make a sound: the app's three mixers, and its effects by name.
class Sounds : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AudioMixer* musicMixer READ MusicMixer CONSTANT)
    Q_PROPERTY(AudioMixer* effectMixer READ EffectMixer CONSTANT)
    Q_PROPERTY(AudioMixer* tutorialMixer READ TutorialMixer CONSTANT)

public:
    static Sounds& Get();
    static Sounds* create(QQmlEngine*, QJSEngine*);

    /// Has one group for each packaged track.
    AudioMixer* MusicMixer() { return &m_musicMixer; }
    AudioMixer* EffectMixer() { return &m_effectMixer; }
    AudioMixer* TutorialMixer() { return &m_tutorialMixer; }

    /// Plays one of resources/sounds, such as "coin", at the effect volume. A scene without `SceneAudio`, or
    /// an empty name, plays nothing.
    Q_INVOKABLE void Play(const QString& effect);
    /// Names the source that `Play` uses; `SceneAudio` does.
    Q_INVOKABLE void PlayThrough(AudioSource* source) { m_source = source; }

private:
    // QML would make a second one if it could construct it.
    explicit Sounds(QObject* parent);
    friend struct RunSounds;

    AudioMixer m_musicMixer{this};
    AudioMixer m_effectMixer{this};
    AudioMixer m_tutorialMixer{this};
    QPointer<AudioSource> m_source;
};
