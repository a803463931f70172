pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavira.Foundation
import Pavira.Localisation
import Pavira.News
import Pavira.Ui

// The news of the news course, a page each, over the scene: handler.CheckNews() opens it when they have
// changed, handler.OpenActualityPanel() on request. No check runs while the tutorial panel is on screen.
Item {
    id: carousel

    property Item tutorialPanel: null
    readonly property alias handler: handler
    readonly property alias panel: panel

    anchors.fill: parent

    ActualityHandler {
        id: handler

        panelPool: pool
        actualitypanel: panel.fade
        panelsParent: pages
        tutorialPanel: carousel.tutorialPanel
    }

    SimpleObjectPool {
        id: pool

        ActualityCard {}
    }

    Panel {
        id: panel

        objectName: "News"

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }

        Card {
            id: sheet

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            width: Math.min(1180, parent.width - 2 * (Theme.childControl + 2 * Theme.margin))
            height: parent.height - 2 * Theme.margin - (dots.visible ? dots.height + Theme.gap : 0)

            Item {
                id: pages

                anchors.fill: parent
                anchors.margins: Theme.margin
            }

            WaitingDots {
                anchors.centerIn: parent
                visible: handler.loading
                Accessible.name: Tr.text("news_loading")
            }

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                visible: !handler.loading && (handler.failed || handler.count === 0)
                spacing: Theme.margin

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: size
                    Layout.preferredHeight: size
                    name: handler.failed ? "warning" : "newspaper"
                    size: 180
                }

                Label {
                    Layout.fillWidth: true
                    text: Tr.text(handler.failed ? "news_failed" : "news_none")
                    size: Theme.headingSize
                    color: Theme.inkSoft
                    horizontalAlignment: Text.AlignHCenter
                }

                Button {
                    Layout.alignment: Qt.AlignHCenter
                    visible: handler.failed
                    large: true
                    text: Tr.text("retry")
                    glyph: "restart"
                    onClicked: handler.OpenActualityPanel()
                }
            }
        }

        PictureButton {
            anchors.verticalCenter: sheet.verticalCenter
            anchors.right: sheet.left
            anchors.rightMargin: Theme.margin
            visible: handler.arrowsShown
            text: Tr.text("news_previous")
            glyph: LayoutMirroring.enabled ? "right" : "left"
            onClicked: handler.LastPanel()
        }

        PictureButton {
            anchors.verticalCenter: sheet.verticalCenter
            anchors.left: sheet.right
            anchors.leftMargin: Theme.margin
            visible: handler.arrowsShown
            text: Tr.text("news_next")
            glyph: LayoutMirroring.enabled ? "left" : "right"
            onClicked: handler.NextPanel()
        }

        Row {
            id: dots

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            visible: handler.arrowsShown
            spacing: Theme.gap

            Repeater {
                model: handler.count

                Rectangle {
                    required property int index

                    width: 22
                    height: width
                    radius: width / 2
                    color: index === handler.currentPanel ? Theme.sun : Theme.paper
                    Accessible.role: Accessible.Indicator
                    Accessible.name: Tr.text("news_page", [index + 1, handler.count])
                }
            }
        }

        BackButton {
            onClicked: panel.fade.Show(false)
        }
    }
}
