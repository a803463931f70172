import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

Dialog {
    id: dialog

    required property QuestionOpenHandler handler
    readonly property alias progress: bar
    property bool recording

    visible: handler.panel === QuestionOpenHandler.RecordPanel
    iconName: recording ? "ear" : "microphone"
    title: recording ? Tr.text("open_listening") : Tr.text("open_voice")
    buttons: [
        PictureButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: !dialog.recording
            text: Tr.text("close")
            glyph: "close"
            onClicked: dialog.handler.CloseRecordPhonePanel()

            BackButtonHelper {}
        },
        PictureButton {
            id: record

            size: Theme.pictureControl
            text: dialog.recording ? Tr.text("open_record_stop") : Tr.text("open_record_start")
            glyph: dialog.recording ? "stop" : ""
            iconName: dialog.recording ? "" : "microphone"
            color: dialog.recording ? Theme.red : Theme.sun
            sound: "" // It would be recorded.
            onClicked: dialog.recording ? dialog.handler.DoStopButtonClick() : dialog.handler.DoRecordButtonClick()

            Rectangle {
                id: ring

                property real beat

                z: -2
                width: record.size
                height: width
                radius: width / 2
                color: record.color
                scale: 1 + 0.35 * beat
                opacity: 0.6 * (1 - beat)

                NumberAnimation on beat {
                    running: ring.visible
                    from: 0
                    to: 1
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
        }
    ]

    Notice {
        width: parent.width
        text: dialog.handler.microphoneMissing ? Tr.text("open_no_microphone") : ""
    }

    Row {
        visible: false
        spacing: Theme.gap
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        LoadingBar { id: bar }

        ProgressTrack {
            anchors.verticalCenter: parent.verticalCenter
            width: dialog.contentWidth - seconds.width - Theme.gap
            progress: bar.value / bar.maximum
            fillColor: Theme.red
        }

        Label {
            id: seconds

            width: 70
            text: bar.text
            bold: true
            wrap: false
        }
    }
}
