import QtQuick
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// The statement in short, above the answers, with a button to hear it again.
Card {
    id: strip

    required property AQuestionHandler handler
    readonly property bool empty: !handler.questionText && !handler.questionAudio

    implicitWidth: listen.width + 2 * Theme.gap
    implicitHeight: 104

    SoundButton {
        id: listen

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: 80
        visible: strip.handler.questionAudio
        url: strip.handler.questionAudio
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.margin + (listen.visible ? listen.width : 0))
        height: parent.height - 2 * Theme.smallGap
        text: strip.handler.questionText
        size: Theme.headingSize
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
