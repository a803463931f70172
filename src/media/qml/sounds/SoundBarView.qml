import QtQuick
import QtQuick.Layouts
import Pavira.Audio
import Pavira.Media
import Pavira.Ui

// A sound by typed URL, at the voice volume, with its player bar.
Item {
    readonly property alias bar: bar
    readonly property alias downloader: downloader
    readonly property alias audioSource: source
    property alias url: downloader.url

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight

    VoiceSource { id: source }
    SoundDownloader { id: downloader; audioSource: source }
    SoundBar { id: bar; audioSource: source }

    SoundPlayerFrame {
        id: frame

        anchors.fill: parent

        PlayPauseButton {
            size: 80
            enabled: source.hasClip
            playing: source.isPlaying
            onPlay: bar.Play()
            onPause: bar.Pause()
        }

        SeekSlider {
            Layout.fillWidth: true
            visible: !downloader.failed || source.hasClip
            enabled: source.hasClip
            progress: bar.scrollbar
            onMoved: bar.UpdateTime(value)
            onPressedChanged: pressed ? bar.OnPointerDown() : bar.OnPointerUp()
        }

        Label {
            Layout.preferredWidth: 110
            visible: source.hasClip
            text: bar.durationText
            size: Theme.smallSize
            wrap: false
            horizontalAlignment: Text.AlignRight
        }

        SoundStatus {
            visible: !source.hasClip
            loader: downloader
        }
    }
}
