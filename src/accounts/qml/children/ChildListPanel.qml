pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// "Who is playing?"
StackPanel {
    id: panel

    required property AccountController controller
    required property PlayerCreator creator
    readonly property bool ready: !creator.loading && !creator.listError
    readonly property alias addTile: addTile
    readonly property alias mailNotice: mailNotice

    signal addRequested
    signal adultAreaRequested

    objectName: "selectPlayer"

    // On a banner, as the other screens' titles are, so that the sky's clouds never run through it.
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: Math.min(parent.width - 2 * (Theme.childControl + 2 * Theme.margin),
                        title.implicitWidth + 3 * Theme.margin)
        height: Theme.childControl - 2
        radius: height / 2
        color: Theme.paper

        Label {
            id: title

            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            text: Tr.text("child_who_plays")
            size: Theme.headingSize + 6
            bold: true
            wrap: false
            horizontalAlignment: Text.AlignHCenter
        }
    }

    PictureButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        text: Tr.text("adult_area")
        iconName: "gear"
        onClicked: panel.adultAreaRequested()
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: list.top
        visible: panel.ready && tiles.count === 0
        text: Tr.text("child_none")
        size: Theme.headingSize
        wrap: false
    }

    Flickable {
        id: list

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -5
        width: parent.width
        height: Math.min(contentHeight, parent.height - 270)
        visible: panel.ready
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid

            readonly property real tileSize: tiles.count < 4 ? 260 : 200
            readonly property int widest: Math.max(1, Math.floor((list.width - Theme.margin) / (tileSize + spacing)))

            anchors.horizontalCenter: parent.horizontalCenter
            // As few rows as fit, evenly filled, so that no tile is left alone on the last one.
            columns: Math.ceil((tiles.count + 1) / Math.ceil((tiles.count + 1) / widest))
            padding: Theme.gap
            spacing: Theme.margin

            Repeater {
                id: tiles

                model: panel.controller.players

                ChildTile {
                    required property int index
                    required property var modelData

                    width: grid.tileSize
                    text: modelData.firstname
                    picture: modelData.picture
                    selected: index === panel.controller.currentSelectedPlayer
                    onClicked: panel.controller.SelectPlayer(index)
                }
            }

            Tile {
                id: addTile

                width: grid.tileSize
                height: width * 1.15
                text: Tr.text("child_add")
                color: Theme.cream
                borderColor: Theme.line
                borderWidth: 3
                onClicked: panel.addRequested()

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.height * 0.66
                    height: width
                    radius: width / 2
                    color: Theme.violet

                    Glyph {
                        anchors.centerIn: parent
                        name: "plus"
                        size: parent.width * 0.55
                    }
                }
            }
        }
    }

    WaitingDots {
        anchors.centerIn: parent
        visible: panel.creator.loading
    }

    Column {
        anchors.centerIn: parent
        visible: panel.creator.listError
        spacing: Theme.margin

        Notice {
            width: 620
            text: Tr.text(panel.creator.listError)
        }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.text("retry")
            glyph: "redo"
            onClicked: panel.creator.GetPlayers()
        }
    }

    Notice {
        id: mailNotice

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: 720
        good: true
        text: Tr.text(panel.controller.mailNotice)
    }

    Button {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        visible: panel.controller.currentSelectedPlayer >= 0
        text: Tr.text("child_play")
        glyph: "play"
        large: true
        onClicked: panel.controller.ConfirmSelectedPlayer()
    }
}
