import QtQuick
import Pavira.Audio

// The sound services that every scene with sound holds once.
Item {
    readonly property alias audioManager: audioManager
    readonly property alias musicManager: musicManager
    // What plays from the scene's start, before anything chooses another track.
    property alias startTrack: musicManager.startTrack

    Component.onCompleted: Sounds.PlayThrough(effects)

    AudioManager { id: audioManager }
    AudioMuter {}

    MusicManager {
        id: musicManager
        musicMixer: Sounds.musicMixer
        effectMixer: Sounds.effectMixer
        tutorialMixer: Sounds.tutorialMixer
        backgroundMusic: music
        randomMusics: ["Promenade", "Nuages", "Papillons"]
    }

    MusicSource { id: music; objectName: "music" }
    EffectSource { id: effects; objectName: "effects" }
}
