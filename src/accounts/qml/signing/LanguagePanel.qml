pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Ui

// The very first screen.
StackPanel {
    id: panel

    // "Hello" in each language, in the order of the list.
    readonly property var greetings: ["Bonjour !", "Hello!", "שלום!"]
    readonly property var colors: [Theme.blue, Theme.red, Theme.green]

    signal confirmed

    objectName: "Language"

    LanguageSelector {
        id: selector
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        spacing: Theme.margin

        Branding {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 110
        }

        // Never mirrored, or a tile would flee the finger that chose it.
        Row {
            spacing: Theme.margin
            LayoutMirroring.enabled: false

            Repeater {
                model: selector.names

                Tile {
                    id: tile

                    required property int index
                    required property string modelData

                    width: 250
                    height: 210
                    text: modelData
                    selected: index === LanguageManager.currentLang
                    onClicked: selector.SelectLang(index)

                    SpeechBubble {
                        anchors.centerIn: parent
                        text: panel.greetings[tile.index]
                        color: panel.colors[tile.index]
                    }
                }
            }
        }
    }

    Button {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        text: Tr.text("next")
        glyph: "next"
        color: Theme.violet
        large: true
        onClicked: panel.confirmed()
    }

    component SpeechBubble: Rectangle {
        id: bubble

        property alias text: words.text

        width: 190
        height: 76
        radius: Theme.radius

        Rectangle {
            x: 36
            y: parent.height - 14
            width: 24
            height: 24
            radius: 4
            rotation: 45
            color: bubble.color
        }

        Label {
            id: words

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            size: Theme.headingSize
            bold: true
            wrap: false
            color: Theme.paper
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
