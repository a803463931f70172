import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// Asks for a class's code, and stays until one is accepted.
Dialog {
    id: dialog

    required property QuizGameManager hub
    readonly property alias codeField: code
    readonly property alias joinButton: join
    property TutorialQuiz tuto: null
    property bool refused: false

    function open() {
        code.clear();
        refused = false;
        fade.Show(true);
        code.forceActiveFocus();
    }

    function join() {
        refused = false;
        if (tuto && tuto.JoinTutoClass())
            fade.Show(false);
        else if (code.text)
            hub.JoinClass(code.text);
    }

    iconName: "key"
    title: Tr.text(hub.joinClassKey)
    message: Tr.text("class_code_note")
    buttons: [
        CancelButton { large: true; onClicked: dialog.fade.Show(false) },
        Button {
            id: join

            large: true
            text: Tr.text("class_join")
            color: Theme.green
            enabled: code.text
            onClicked: dialog.join()
        }
    ]

    Field {
        id: code

        width: parent.width
        placeholderText: Tr.text("class_code")
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        invalid: dialog.refused
        onAccepted: dialog.join()
        onTextEdited: {
            dialog.refused = false;
            if (dialog.tuto)
                dialog.tuto.OnValueChangedCheckInput();
        }

        Connections {
            target: dialog.hub

            function onClassJoined() {
                code.focus = false;
                dialog.fade.Show(false);
            }

            function onCodeRefused() { dialog.refused = true; }
        }
    }

    Notice {
        objectName: "errorText"
        width: parent.width
        text: dialog.refused ? Tr.text("class_code_wrong") : ""
    }
}
