import QtQuick
import Pavira.Localisation
import Pavira.Reports
import Pavira.Ui

// Covers the screen while the file is prepared, and tells how the mail ended.
Item {
    id: dialogs

    readonly property ResultsExport exporter: ResultsExport {
        onEnded: (outcome, where) => {
            ending.outcome = outcome;
            ending.where = where;
            ending.fade.Show(true);
        }
    }

    anchors.fill: parent

    Dialog {
        objectName: "inputBlocker"
        visible: dialogs.exporter.stage === ResultsExport.Preparing
        iconName: "clipboard"
        title: Tr.text("export_preparing")
        buttons: CancelButton { onClicked: dialogs.exporter.Cancel() }

        ProgressTrack { width: parent.width; progress: dialogs.exporter.progress }
    }

    // Bound, so that its texts follow a change of language.
    Dialog {
        id: ending

        property int outcome: ResultsExport.Sent
        property string where

        iconName: ["check-mark-button", "outbox-tray", "warning"][outcome]
        title: Tr.text(["export_sent", "export_in_outbox", "export_failed"][outcome])
        message: outcome === ResultsExport.Failed ? Tr.text("export_failed_note") : where
        buttons: Button {
            text: Tr.text("ok")
            onClicked: ending.fade.Show(false)

            BackButtonHelper {}
        }

        Label {
            width: parent.width
            visible: dialogs.exporter.hebrewDatesMissing && ending.outcome !== ResultsExport.Failed
            text: Tr.text("export_hebrew_dates_missing")
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
