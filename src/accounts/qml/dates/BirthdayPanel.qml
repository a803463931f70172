pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Localisation
import Pavira.Ui

// The birthday card. Its checker stays active while the card is hidden.
Item {
    id: greeting

    required property PanelLocker locker
    readonly property alias checker: checker
    readonly property FadeEffect fade: panel.fade
    readonly property bool showing: panel.visible

    signal closed

    anchors.fill: parent

    BirthdayChecker {
        id: checker

        birthdayPanel: panel.fade
        panelLocker: greeting.locker
        stars: ["star", "glowing-star", "dizzy", "sparkles"]
        practicesCount: [
            AgeSectionEntry { key: "birthday_small"; amount: 3; minAge: -1; maxAge: 4 },
            AgeSectionEntry { key: "birthday_big"; amount: 5; minAge: 5; maxAge: 8 },
            AgeSectionEntry { key: "birthday_grown"; amount: 5; minAge: 9; maxAge: 9999 }
        ]
        onCelebrated: {
            notice.key = "";
            confetti.play();
            Sounds.Play("win");
        }
        onScreenshotTaken: saved => {
            notice.key = saved ? "birthday_saved" : "birthday_not_saved";
            Sounds.Play("shutter");
        }
    }

    StackPanel {
        id: panel

        objectName: "BirthdayPanel"

        Card {
            anchors.centerIn: parent
            width: 1040
            height: 640
            scale: 0.9 + 0.1 * panel.opacity

            Rectangle {
                id: cover

                anchors.left: parent.left
                width: 430
                height: parent.height
                radius: parent.radius
                color: Theme.violet

                Picture {
                    y: 4
                    x: 5
                    width: 420
                    height: 110
                    source: shown ? "qrc:/img/house/bedroom/garland.svg" : ""
                }

                Column {
                    x: Theme.gap
                    y: 122
                    width: parent.width - 2 * Theme.gap
                    spacing: Theme.smallGap

                    Heading {
                        text: Tr.text("birthday_title")
                        size: Theme.headingSize + 4
                    }

                    Heading {
                        text: checker.firstname
                        size: 72
                        color: Theme.sun
                    }

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "birthday-cake"
                        size: 260
                    }

                    Heading {
                        text: checker.date
                    }
                }
            }

            Column {
                id: wishes

                anchors.left: cover.right
                anchors.right: parent.right
                anchors.margins: 36
                y: 36
                spacing: Theme.smallGap

                Label {
                    width: parent.width
                    height: 64
                    text: Tr.text("birthday_wishes", [checker.firstname])
                    size: Theme.headingSize
                    bold: true
                    color: Theme.violet
                }

                // However many wishes the age brings, they share the page down to the buttons.
                Item {
                    width: parent.width
                    height: photo.y - Theme.gap - wishes.y - 64 - wishes.spacing

                    Column {
                        id: rows

                        readonly property int count: checker.wishes.length
                        readonly property real rowHeight: count > 0
                            ? Math.min(88, (parent.height - spacing * (count - 1)) / count) : 0

                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: Theme.smallGap

                        Repeater {
                            model: checker.wishes

                            Row {
                                id: wish

                                required property var modelData

                                width: rows.width
                                spacing: Theme.gap

                                Icon {
                                    objectName: "wishStar"
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: wish.modelData.star
                                    size: 48
                                }

                                Label {
                                    width: wish.width - 48 - Theme.gap
                                    height: rows.rowHeight
                                    text: Tr.text(wish.modelData.key)
                                }
                            }
                        }
                    }
                }
            }

            PictureButton {
                id: photo

                anchors.left: cover.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin
                text: Tr.text("birthday_photo")
                iconName: "camera"
                color: Theme.sun
                onClicked: {
                    notice.key = "";
                    checker.TakeScreenshot();
                }
            }

            Label {
                id: notice

                property string key

                anchors.left: photo.right
                anchors.right: thanks.left
                anchors.margins: Theme.gap
                anchors.verticalCenter: photo.verticalCenter
                height: photo.height
                text: key ? Tr.text(key) : ""
                size: Theme.smallSize
                color: Theme.inkSoft
            }

            Button {
                id: thanks

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin
                text: Tr.text("birthday_thanks")
                color: Theme.green
                large: true
                onClicked: greeting.closed()

                BackButtonHelper {}
            }
        }

        Confetti {
            id: confetti
        }
    }

    component Heading: Label {
        width: parent.width
        color: Theme.paper
        bold: true
        wrap: false
        horizontalAlignment: Text.AlignHCenter
    }
}
