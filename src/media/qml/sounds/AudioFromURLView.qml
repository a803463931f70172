import QtQuick
import QtQuick.Layouts
import Pavira.Audio
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// The sound of a news item.
Item {
    readonly property alias widget: widget
    property alias url: widget.url

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight

    VoiceSource {
        id: source

        onIsPlayingChanged: isPlaying ? music.Mute() : music.Unmute()
    }

    AudioFromURL { id: widget; audioSource: source }
    AudioProgressBar { id: progressBar; audioSource: source }
    MuteMixerOnAudioPlay { id: music; mixerToMute: Sounds.musicMixer }

    SoundPlayerFrame {
        id: frame

        anchors.fill: parent

        PlayPauseButton {
            size: 80
            enabled: source.hasClip
            playing: source.isPlaying
            onPlay: widget.PlayAudio()
            onPause: widget.PauseAudio()
        }

        PictureButton {
            size: 80
            enabled: source.hasClip
            text: Tr.text("media_restart")
            glyph: "restart"
            onClicked: widget.ResetAudio()
        }

        SeekSlider {
            Layout.fillWidth: true
            visible: !widget.failed
            enabled: source.hasClip
            progress: progressBar.progress
            onMoved: progressBar.SkipToPercent(value)
        }

        SoundStatus {
            visible: !source.hasClip
            loader: widget
        }
    }
}
