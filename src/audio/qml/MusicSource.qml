import Pavira.Platform
import Pavira.Audio

// A looping audio source at the music volume, muted with the music.
AudioSource {
    id: source

    readonly property CustomAudioSource channel: CustomAudioSource {
        audioSource: source
        audioStrategy: MusicAudioStrategy {}
    }

    mixer: Sounds.musicMixer
    loop: true
}
