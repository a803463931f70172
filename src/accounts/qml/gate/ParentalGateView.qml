import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The gate, above every scene: nothing until the time is up, then the lock and, behind it, the adult's choices.
Item {
    readonly property alias gate: gate

    anchors.fill: parent

    ParentalGate {
        id: gate

        parentalGateChecker: lock.checker
        timeOutPanel: timeOut
    }

    Item {
        id: timeOut

        objectName: "timeOutPanel"
        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible) forceActiveFocus() // Typing must not reach a field underneath.

        InputBlocker {}

        BackKeyBlocker {}

        Backdrop {}

        Dialog {
            visible: !lock.visible
            fade.showOnEnable: true
            iconName: "hourglass-done"
            title: Tr.text("session_time_out")
            message: Tr.text("session_time_more")

            Slider {
                width: parent.width
                text: Tr.text("session_minutes")
                from: 5
                to: 60
                stepSize: 5
                snapMode: Slider.SnapAlways
                value: gate.extensionMinutes
                onMoved: gate.SliderValueChanged(Math.round(value))
            }

            Button {
                objectName: "timeExtendButton"
                width: parent.width
                text: Tr.text("session_time_add", [gate.extensionMinutes])
                color: Theme.green
                glyph: "plus"
                onClicked: gate.ExtendTimer()
            }

            Button {
                width: parent.width
                visible: gate.conditionKey
                text: Tr.text(gate.conditionKey)
                onClicked: gate.WaitConditionCompleted()
            }
        }

        PasswordLock {
            id: lock

            cancellable: false
            iconName: "sleeping-face"
            title: Tr.text("session_time_out")
            message: Tr.text("session_ask_adult")
        }
    }
}
