import QtQuick
import Pavira.Audio
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// Plays its sound over the music when tapped. To have it speak by itself as well,
// declare an AudioButton inside it.
PictureButton {
    readonly property alias downloader: downloader
    readonly property alias audioSource: source
    property alias url: downloader.url

    text: Tr.text("media_listen")
    glyph: "volume"
    color: source.isPlaying ? Theme.sun : Theme.blue
    sound: ""
    enabled: source.hasClip || !downloader.failed
    onClicked: source.Play()

    VoiceSource { id: source }
    SoundDownloader { id: downloader; audioSource: source }
}
