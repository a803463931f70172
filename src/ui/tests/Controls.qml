import QtQuick
import Pavira.Localisation
import Pavira.Ui

Item {
    id: page

    property int taps: 0

    Backdrop {}

    BackButton {
        onClicked: ++page.taps
    }

    Card {
        anchors.centerIn: parent
        width: 1000
        height: 640

        Flow {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            Button { text: Tr.text("next"); glyph: "next"; large: true; onClicked: dialog.fade.Show(true) }
            Button { text: Tr.text("cancel"); enabled: false; onClicked: ++page.taps }
            Button { text: "120"; iconName: "coin"; color: Theme.sun }
            PictureButton { text: "house"; iconName: "house" }
            PictureButton { text: "play"; glyph: "play"; color: Theme.green }
            Field { objectName: "password"; placeholderText: Tr.text("show_password"); password: true }
            Toggle { text: Tr.text("tagline"); objectName: "toggle" }
            Slider { text: "volume" }
            LanguageDropDown {}
            Tile { text: Tr.text("tagline"); iconName: "school"; selected: true }
            Label { width: 150; height: 200; text: "Quiz מספר 1: a long text that must wrap and shrink to fit its box" }
            LoadingBarView { visible: true; Component.onCompleted: bar.SetValue(62) }
        }
    }

    Dialog {
        id: dialog

        iconName: "owl"
        title: Tr.text("language")
        message: Tr.text("tagline")
        buttons: Button { text: Tr.text("ok"); onClicked: dialog.fade.Show(false) }
    }
}
