#pragma once

#include "platform/sound/AudioSource.h"

/// Plays the scene's music: a track chosen by name, then tracks drawn at random. It also holds the music
/// silent while a voice speaks. A scene has one; a later duplicate shuts itself down.
class MusicManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioMixer* musicMixer MEMBER musicMixer REQUIRED)
    Q_PROPERTY(AudioMixer* effectMixer MEMBER effectMixer REQUIRED)
    Q_PROPERTY(AudioMixer* tutorialMixer MEMBER tutorialMixer REQUIRED)
    Q_PROPERTY(AudioSource* backgroundMusic MEMBER backgroundMusic REQUIRED)
    Q_PROPERTY(QStringList randomMusics MEMBER randomMusics)
    Q_PROPERTY(QString startTrack MEMBER startTrack)

public:
    using Behaviour::Behaviour;

    /// Null in a scene without music.
    static MusicManager* Instance();

    /// Plays the packaged track "Music/" + `name` from its start.
    Q_INVOKABLE void PlayMusicByName(const QString& name);
    /// Plays the source, and mutes the music until it stops, pauses or goes away.
    Q_INVOKABLE void PlaySoundMuteMusic(AudioSource* audioSource);
    /// The quiz's track, with no random one to follow.
    Q_INVOKABLE void JoinQuizMusic();
    Q_INVOKABLE void LeaveQuizMusic(const QString& localisationMusic);

    Q_INVOKABLE void MuteMusicMixer() { musicMixer->SetVolume(AudioMixer::silentVolume); }
    /// Does nothing while `MuteInQuiz` holds.
    Q_INVOKABLE void UnmuteMusicMixer();
    Q_INVOKABLE void MuteTutorialMixer() { tutorialMixer->SetVolume(AudioMixer::silentVolume); }
    Q_INVOKABLE void UnmuteTutorialMixer() { tutorialMixer->SetVolume(AudioMixer::fullVolume); }
    Q_INVOKABLE void MuteEffectMixer() { effectMixer->SetVolume(AudioMixer::silentVolume); }
    Q_INVOKABLE void UnmuteEffectMixer() { effectMixer->SetVolume(AudioMixer::fullVolume); }
    Q_INVOKABLE void MuteDuringQuiz();
    Q_INVOKABLE void UnmuteDuringQuiz();
    Q_INVOKABLE void SetMuteInQuiz(bool mute) { m_muteInQuiz = mute; }
    bool MuteInQuiz() const { return m_muteInQuiz; }
    Q_INVOKABLE void SetStopRandomMusic(bool stop);

    AudioMixer* musicMixer = nullptr;
    AudioMixer* effectMixer = nullptr;
    AudioMixer* tutorialMixer = nullptr;
    AudioSource* backgroundMusic = nullptr;
    /// Track names. Each plays once before any comes again.
    QStringList randomMusics;
    /// Played when the scene starts, unless a track plays already.
    QString startTrack;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayTrack(const QString& name);
    void ScheduleRandomMusic();
    Routine PlayRandomMusicIn(double seconds);
    Routine MuteMusicDuring(QPointer<AudioSource> audioSource);

    QStringList m_unplayedMusics;
    RoutineHandle m_nextTrack;
    bool m_muteInQuiz = false;
    bool m_stopRandomMusic = false;
};
