import Pavira.Platform
import Pavira.Audio

// An audio source at the effect volume.
AudioSource {
    id: source

    readonly property CustomAudioSource channel: CustomAudioSource {
        audioSource: source
        audioStrategy: EffectAudioStrategy {}
    }

    mixer: Sounds.effectMixer
}
