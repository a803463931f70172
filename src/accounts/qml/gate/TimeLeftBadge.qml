import QtQuick
import Pavira.Accounts
import Pavira.Ui

// The screen time left today; "OFF" for a child without a limit.
Rectangle {
    width: 168
    height: 52
    radius: height / 2
    color: Theme.cream
    // Empty only where no gate counts the time.
    opacity: timer.timerText ? 1 : 0

    ParentalGateTimer {
        id: timer
    }

    Icon {
        id: clock

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: "alarm-clock"
        size: 36
    }

    Label {
        objectName: "countdown"
        anchors.left: clock.right
        anchors.right: parent.right
        anchors.margins: Theme.smallGap
        height: parent.height
        text: timer.timerText
        bold: true
        wrap: false
        horizontalAlignment: Text.AlignHCenter
    }
}
