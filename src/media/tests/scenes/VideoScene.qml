import QtQuick
import Pavira.Audio
import Pavira.Media
import Pavira.Ui

Item {
    InputManager {}
    SceneAudio {}
    VideoHandlerView { x: 240; y: 150; width: 800; height: 450 }
}
