import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// The open answer. What can be attached shows only when a teacher corrects it.
QuestionFrame {
    handler: QuestionOpenHandler {
        id: open

        recorder: voiceRecorder
        audioPreview: preview.bar
        gallerySaver: saved.saver
    }
    tools: Row {
        visible: !open.autoCorrect
        enabled: !open.submitting
        spacing: Theme.gap

        PictureButton {
            text: Tr.text("open_voice")
            iconName: "microphone"
            onClicked: open.OpenRecordPhonePanel()
        }

        PictureButton {
            text: Tr.text("open_photo")
            iconName: "camera"
            onClicked: open.OpenCameraPhonePanel()
        }

        PictureButton {
            text: Tr.text("open_file")
            iconName: "open-file-folder"
            onClicked: open.AddMedia()
        }
    }
    overlay: Item {
        anchors.fill: parent

        VoiceRecorder { id: voiceRecorder; audioProgress: recordDialog.progress }
        RecordDialog { id: recordDialog; handler: open; recording: voiceRecorder.recording }
        PhotoDialog { handler: open }
        SavedNotice { id: saved }

        Toast {
            text: open.noticeText
            iconName: open.notice === QuestionOpenHandler.Failed ? "warning"
                    : open.notice === QuestionOpenHandler.Finished ? "check-mark-button" : "outbox-tray"
        }
    }

    Row {
        id: sheets

        anchors.centerIn: parent
        width: Math.min(parent.width, open.autoCorrect ? 960 : 1400)
        height: Math.min(parent.height - Theme.gap, open.autoCorrect ? 260 : 460)
        enabled: !open.submitting
        spacing: Theme.margin

        AnswerField {
            width: sheets.width - (attached.visible ? attached.width + sheets.spacing : 0)
            height: sheets.height
            handler: open
        }

        Card {
            id: attached

            width: 440
            height: sheets.height
            visible: !open.autoCorrect

            PhotoFrame {
                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.bottomMargin: Theme.gap + (others.height > 0 ? others.height + Theme.smallGap : 0)
                photo: open.photo
            }

            Column {
                id: others

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                height: (preview.audioSource.hasClip ? preview.height : 0) + (files.text ? files.height + spacing : 0)
                spacing: Theme.smallGap

                SoundBarView {
                    id: preview

                    objectName: "audioPreview"
                    width: parent.width
                    visible: audioSource.hasClip
                    bar.clickOnStart: true
                }

                Row {
                    visible: files.text
                    spacing: Theme.smallGap

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "paperclip"
                        size: 36
                    }

                    Label {
                        id: files

                        width: others.width - 36 - Theme.smallGap
                        height: 56
                        text: open.fileNames
                        size: Theme.smallSize
                    }
                }
            }
        }
    }

    WaitingDots {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        visible: open.submitting
    }
}
