pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

FormPage {
    id: page

    readonly property GanSelectionPanel chooser: GanSelectionPanel {}

    objectName: "ganSelectionPanel"
    title: Tr.text("settings_organisation")
    onBackRequested: chooser.Choose(chooser.currentGan)
    onVisibleChanged: {
        search.text = "";
        list.positionViewAtBeginning();
    }

    Field {
        id: search

        width: parent.width
        placeholderText: Tr.text("settings_search")
        onTextEdited: page.chooser.FilterByName(text)
    }

    GanButton {
        width: parent.width
        large: true
        none: true
        selected: page.chooser.currentGan === "none"
        onClicked: page.chooser.Choose("none")
    }

    ListView {
        id: list

        width: parent.width
        // Four whole rows at a time.
        height: 4 * (Theme.childControl + Theme.depth) + 3 * spacing
        spacing: Theme.smallGap
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: page.chooser.filteredGans

        delegate: GanButton {
            required property string modelData

            width: page.contentWidth
            large: true
            name: modelData
            selected: name !== "" && name === page.chooser.currentGan
            onClicked: page.chooser.Choose(name)
        }

        Column {
            y: Theme.margin
            width: list.width
            visible: list.count === 0 && search.text !== ""
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "magnifying-glass-tilted-left"
                size: 120
            }

            Label {
                width: parent.width
                text: Tr.text("settings_search_none")
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
