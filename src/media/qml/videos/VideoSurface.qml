import QtQuick
import Pavira.Platform

// Shows a player's frames. Qt Multimedia is slow to start, so it is left alone until a video is prepared.
Loader {
    id: surface

    required property VideoPlayer player
    readonly property bool wanted: player.isPrepared

    onWantedChanged: setSource(wanted ? "VideoFrames.qml" : "", {"player": player})
}
