import Pavira.Platform
import Pavira.Audio

// An audio source at the voice volume. A tutorial's voice adds `mixer: Sounds.tutorialMixer`.
AudioSource {
    id: source

    readonly property CustomAudioSource channel: CustomAudioSource {
        audioSource: source
        audioStrategy: VoiceAudioStrategy {}
    }
}
