import QtQuick
import Pavira.Localisation
import Pavira.Ui

// A dialog's way out, which the back key presses too.
Button {
    text: Tr.text("cancel")
    color: Theme.paper
    borderColor: Theme.line
    borderWidth: 3

    BackButtonHelper {}
}
