import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// What the closed gate shows: the adult may add time, or let the activity finish, behind the password.
Item {
    id: timeOut

    required property ParentalGate gate
    readonly property alias checker: lock.checker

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
            to: 180
            stepSize: 5
            snapMode: Slider.SnapAlways
            value: timeOut.gate.extensionMinutes
            onMoved: timeOut.gate.SliderValueChanged(Math.round(value))
        }

        Button {
            objectName: "timeExtendButton"
            width: parent.width
            text: Tr.text("session_time_add", [timeOut.gate.extensionMinutes])
            color: Theme.green
            glyph: "plus"
            onClicked: timeOut.gate.ExtendTimer()
        }

        Button {
            width: parent.width
            visible: timeOut.gate.conditionKey
            text: Tr.text(timeOut.gate.conditionKey)
            onClicked: timeOut.gate.WaitConditionCompleted()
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
