import QtQuick
import QtQuick.Layouts
import Pavira.Audio
import Pavira.Localisation
import Pavira.Media
import Pavira.Platform
import Pavira.Ui

// The video of a news item. Its still picture is the first frame, dimmed.
Item {
    readonly property alias widget: widget
    property alias url: widget.url
    readonly property bool playing: player.isPlaying

    onPlayingChanged: playing ? music.Mute() : music.Unmute()

    VideoPlayer { id: player }
    VideoProgressBar { id: progressBar; videoPlayer: player }
    MuteMixerOnVideoPlay { id: music; mixerToMute: Sounds.musicMixer }

    VideoFromURL {
        id: widget

        videoPlayer: player
        area: Qt.size(screen.width, screen.height)
        onStatusChanged: if (failed) screen.fullscreen.SwitchToNormal()
    }

    FullscreenStage {
        id: screen

        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: Theme.ink
        }

        VideoSurface {
            anchors.fill: parent
            anchors.leftMargin: screen.width * widget.margin
            anchors.rightMargin: anchors.leftMargin
            opacity: widget.stillShown ? 0.6 : 1
            player: player
        }

        VideoCover {
            loading: widget.loading || widget.seeking
            failed: widget.failed
            playable: failed || (player.isPrepared && widget.stillShown && !loading)
            onPlay: widget.PlayVideo()
        }

        VideoStrip {
            id: strip

            visible: player.isPrepared

            PlayPauseButton {
                size: strip.buttonSize
                playing: player.isPlaying
                onPlay: widget.PlayVideo()
                onPause: widget.PauseVideo()
            }

            PictureButton {
                size: strip.buttonSize
                text: Tr.text("media_restart")
                glyph: "restart"
                color: Theme.paper
                onClicked: widget.ResetVideo()
            }

            SeekSlider {
                Layout.fillWidth: true
                visible: !strip.tight
                progress: progressBar.progress
                onMoved: widget.SkipToPct(value)
            }

            Item {
                Layout.fillWidth: true
                visible: strip.tight
            }

            FullscreenButton {
                size: strip.buttonSize
                fullscreen: screen.fullscreen
            }
        }
    }
}
