import QtQuick
import Pavira.Accounts

// The gate, above every scene: nothing until the time is up, then the lock and, behind it, the adult's choices.
// Those are built the first time the gate closes: most runs never get there.
Item {
    readonly property alias gate: gate

    anchors.fill: parent

    ParentalGate {
        id: gate

        parentalGateChecker: (panel.item as TimeOutPanel)?.checker ?? null
        timeOutPanel: panel.item as TimeOutPanel
        onTimeOutPanelNeeded: panel.setSource("TimeOutPanel.qml", {gate: gate})
    }

    Loader {
        id: panel

        anchors.fill: parent
    }
}
