pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

LobbyPage {
    id: page

    required property QuizGameManager hub
    property bool loading
    property TutorialQuiz tuto: null
    readonly property alias joinButton: join
    readonly property bool failed: !hub.classesLoaded && !loading

    signal joinRequested

    objectName: "classes"
    shown: hub.shownList === QuizGameManager.ClassList
    title: Tr.text(hub.titleKey)
    emptyText: hub.classesLoaded ? Tr.text(hub.noClassKey) : failed ? Tr.text("quiz_load_failed") : ""
    elements: hub.classesElements
    leadElement: tuto ? tuto.classTutoElement : null
    leadIcon: "owl"
    large: display.columns === 1
    delegate: MenuTile {
        required property AMenuElement modelData

        element: modelData
        size: page.tileSize
        iconName: "backpack"
    }

    Button {
        visible: page.failed
        large: true
        text: Tr.text("quiz_try_again")
        glyph: "redo"
        onClicked: page.hub.GetOrga()
    }

    PictureButton {
        objectName: "tutoReplay"
        parent: page
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin + Theme.childControl + Theme.gap
        visible: page.tuto !== null && page.hub.isHome
        enabled: visible && !page.tuto.tutorial.running
        size: 80
        iconName: "red-question-mark"
        text: Tr.text("tuto_help")
        onClicked: page.tuto.tutorial.StartTutorialButton()
    }

    // What the switch sets and keeps for each place: one column of big tiles, or the usual rows ("2").
    Item {
        id: display

        property int columns: 2
        property int topPadding: 50

        visible: false
    }

    ClassDisplaySwitcher {
        button: displaySwitch
        layout: display
        panel: page
    }

    PictureButton {
        id: displaySwitch

        size: Theme.childControl
        glyph: page.large ? "shrink" : "expand"
        text: Tr.text(page.large ? "classes_smaller" : "classes_bigger")
    }

    Button {
        id: join

        objectName: "joinClass"
        large: true
        text: Tr.text(page.hub.joinClassKey)
        glyph: "plus"
        color: Theme.green
        onClicked: page.joinRequested()
    }
}
