import QtQuick
import Pavira.Localisation
import Pavira.Ui

// The controls and widgets on one page, to judge the theme at a glance.
Item {
    id: page

    property int taps: 0

    Backdrop {}

    BackButton {
        onClicked: ++page.taps
    }

    Card {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 56
        width: 1110
        height: 700

        Flow {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 20

            Button { text: Tr.text("next"); glyph: "next"; large: true; onClicked: dialog.fade.Show(true) }
            PictureButton { text: "house"; iconName: "house" }
            PictureButton {
                text: "swap"
                glyph: swap.shown?.sprite ?? ""
                color: swap.shown?.color ?? Theme.green

                SwapButton {
                    id: swap

                    elements: [
                        SwapElement { sprite: "play"; color: Theme.green },
                        SwapElement { sprite: "pause"; color: Theme.blue }
                    ]
                }
            }
            Button { text: Tr.text("cancel"); enabled: false; onClicked: ++page.taps }
            Button { text: "120"; iconName: "coin"; color: Theme.sun }
            BusyButton { text: "busy"; busy: true }

            Field { objectName: "password"; width: 340; placeholderText: Tr.text("password"); password: true }
            LanguageDropDown {}
            Tabs {
                width: 370
                model: [Tr.text("day"), Tr.text("month"), Tr.text("year")]
                onActivated: index => currentIndex = index
            }

            Toggle { id: toggle; objectName: "toggle"; width: 400; text: Tr.text("tagline") }
            Slider { id: slider; text: "volume"; width: 280; onMoved: tint.ChangeColor(value) }
            Rectangle { width: 60; height: 60; radius: 30; SliderColor { id: tint; objSlider: slider } }
            Notice { width: 250; good: true; text: Tr.text("yes") }

            DatePickerView {}
            TiltedItem {
                objectName: "tilted"
                width: 210
                height: 220

                Tile { anchors.fill: parent; text: Tr.text("tagline"); iconName: "school"; selected: true }
            }
            Column {
                spacing: Theme.gap

                LoadingBarView { width: 410; visible: true; color: Theme.paper; Component.onCompleted: bar.SetValue(62) }
                Notice { width: 410; text: Tr.text("no_connection") }
            }

            Row {
                spacing: 20
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                PictureButton { id: previous; text: "previous page"; glyph: "left"; size: 70; onClicked: snap.DraggedOnRight() }
                Flickable {
                    width: 540
                    height: 130
                    contentWidth: pages.width
                    clip: true

                    ScrollRectSnap { id: snap; screens: 3; leftButton: previous; rightButton: following }

                    Row {
                        id: pages

                        Repeater {
                            model: 3

                            FlexibleGridLayout {
                                width: 540
                                height: 130
                                fitType: FlexibleGridLayout.FixedRows
                                fitX: true
                                fitY: true
                                spacing: Qt.point(Theme.gap, 0)

                                Tile { iconName: "kite" }
                                Tile { iconName: "balloon" }
                                Tile { iconName: "rainbow" }
                                Tile { iconName: "tent" }
                            }
                        }
                    }
                }
                PictureButton { id: following; text: "next page"; glyph: "right"; size: 70; onClicked: snap.DraggedOnLeft() }
            }
            Icon { name: "sun"; size: 80; UISpinner {} }
            Label { width: 210; height: 130; text: "Quiz מספר 1: a long text that must wrap and shrink to fit its box" }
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
