import QtQuick
import QtQuick.Layouts
import Pavira.Localisation
import Pavira.Media
import Pavira.Platform
import Pavira.Ui

Item {
    id: view

    required property VideoPlayer player
    required property FullscreenSwitch fullscreen
    readonly property alias controls: controls

    anchors.fill: parent
    visible: false

    ScrubControls {
        id: controls

        videoPlayer: view.player
        volumeSlider: volume
    }

    VideoProgressBar {
        id: progressBar

        videoPlayer: view.player
    }

    VideoStrip {
        id: strip

        PlayPauseButton {
            size: strip.buttonSize
            playing: view.player.isPlaying
            onPlay: controls.PlayVideo()
            onPause: controls.PauseVideo()
        }

        SeekSlider {
            Layout.fillWidth: true
            visible: !strip.tight
            progress: progressBar.progress
            onMoved: progressBar.SkipToPct(value)
        }

        Item {
            Layout.fillWidth: true
            visible: strip.tight
        }

        PictureButton {
            visible: !strip.narrow
            size: strip.buttonSize
            text: Tr.text("media_volume")
            glyph: "volume"
            color: volume.visible ? Theme.sun : Theme.paper
            onClicked: controls.ShowHideVolumeSlider()
        }

        PictureButton {
            visible: controls.descriptionContainer !== null && !view.fullscreen.isFullscreen
            size: strip.buttonSize
            text: Tr.text("media_description")
            glyph: "text"
            color: Theme.paper
            onClicked: controls.ShowHideFullScreen()
        }

        FullscreenButton {
            size: strip.buttonSize
            fullscreen: view.fullscreen
        }
    }

    Rectangle {
        id: volume

        anchors.right: strip.right
        anchors.bottom: strip.top
        anchors.bottomMargin: Theme.smallGap
        width: Math.min(280, strip.width)
        height: Theme.childControl + 2 * (Theme.smallGap + 2)
        radius: height / 2
        visible: false
        color: Theme.scrim

        Slider {
            anchors.fill: parent
            anchors.margins: Theme.smallGap + 2
            text: Tr.text("media_volume_level")
            large: true
            value: view.player.volume
            onMoved: controls.SetDirectAudioVideoPlayer(value)
        }
    }
}
