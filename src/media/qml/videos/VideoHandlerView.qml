import QtQuick
import Pavira.Media
import Pavira.Platform
import Pavira.Ui

// A video by URL with all its controls.
Item {
    id: view

    readonly property alias handler: handler
    property alias url: handler.url
    property Item descriptionContainer // What the strip may hide to make room for the video.

    signal videoEnd

    VideoPlayer { id: player }

    VideoHandler {
        id: handler

        videoPlayer: player
        scrubControls: strip.controls
        onStageChanged: if (stage !== VideoHandler.Started) screen.fullscreen.SwitchToNormal()
    }

    VideoPlayerController {
        videoPlayer: player
        onVideoEnd: view.videoEnd()
    }

    FullscreenStage {
        id: screen

        RoundedClip {
            anchors.fill: parent
            layer.enabled: visible && !screen.fullscreen.isFullscreen

            Rectangle {
                anchors.fill: parent
                color: handler.thumbnailMissing && handler.stage !== VideoHandler.Started ? Theme.red : Theme.ink
            }

            VideoSurface {
                anchors.fill: parent
                player: player
            }

            ImageView {
                anchors.fill: parent
                visible: handler.stage !== VideoHandler.Started
                image: handler.thumbnail
            }
        }

        VideoCover {
            loading: handler.stage === VideoHandler.Loading
            failed: handler.stage === VideoHandler.Failed
            playable: handler.stage === VideoHandler.Ready || failed
            onPlay: handler.PlayVideo()
        }

        ScrubControlsView {
            id: strip

            player: player
            fullscreen: screen.fullscreen
            controls.descriptionContainer: view.descriptionContainer
        }
    }
}
