import QtQuick
import QtMultimedia
import Pavira.Platform

VideoOutput {
    id: output

    required property VideoPlayer player

    Component.onCompleted: player.ShowOn(output.videoSink)
}
