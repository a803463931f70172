pragma Singleton
import QtQuick
import Pavira.Localisation

// Texts for bindings, which follow the language. The inserts, an array, may be left out.
QtObject {
    readonly property bool rightToLeft: LanguageManager.rightToLeft

    function text(key, inserts) {
        // Reading the language is what makes the caller's binding depend on it.
        return LanguageManager.currentLang >= 0 ? LanguageManager.GetText(key, (inserts || []).map(String)) : key;
    }
}
