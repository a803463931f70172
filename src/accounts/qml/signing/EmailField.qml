import QtQuick
import Pavira.Localisation
import Pavira.Ui

Field {
    placeholderText: Tr.text("email")
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
