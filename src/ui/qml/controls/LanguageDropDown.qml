import QtQuick
import Pavira.Localisation

DropDown {
    text: Tr.text("language")
    model: selector.names
    currentIndex: LanguageManager.currentLang
    onActivated: index => selector.SelectLang(index)

    LanguageSelector {
        id: selector
    }
}
