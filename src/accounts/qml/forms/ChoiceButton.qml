import QtQuick
import Pavira.Ui

// One of a few choices side by side, of which one is on.
Button {
    checkable: true
    autoExclusive: true
    horizontalPadding: Theme.gap
    color: checked ? Theme.violet : Theme.paper
    borderColor: checked ? Theme.violet : Theme.line
    borderWidth: 3
    Accessible.role: Accessible.RadioButton
}
