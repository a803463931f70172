import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Says that the adult's account is gone.
Dialog {
    id: deleted

    iconName: "check-mark-button"
    message: Tr.text("account_deletion_feedback_good")
    buttons: Button {
        text: Tr.text("ok")
        onClicked: deleted.fade.Show(false)

        BackButtonHelper {}
    }
}
