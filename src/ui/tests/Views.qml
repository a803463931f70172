import QtQuick
import Pavira.Ui

// Three views on one stack, under a tree of tabs. What happens to them is noted in `events`.
Item {
    id: page

    property string events
    property int taps

    function note(event: string) {
        events += (events ? " " : "") + event;
    }

    function watch(view: View) {
        const name = view.objectName;
        view.preView.connect(() => note(`${name}.pre`));
        view.view.connect(() => note(`${name}.view`));
        view.startHide.connect(() => note(`${name}.startHide`));
        view.hide.connect(() => note(`${name}.hide`));
        view.previousViewAsked.connect(() => note(`${name}.previous`));
        view.nextViewAsked.connect(() => note(`${name}.next`));
    }

    Component.onCompleted: [a, b, c].forEach(watch)

    ViewStack { id: stack; currentSelection: a }

    Item {
        objectName: "A"
        visible: false

        AlphaView { id: a; objectName: "a"; viewStack: stack; nextView: b }
        Button { text: "in A"; onClicked: ++page.taps }
    }

    Item {
        property real normalizedTime

        objectName: "B"
        visible: false

        AnimationView { id: b; objectName: "b"; viewStack: stack; previousView: a; delay: 0.3 }
    }

    Item {
        objectName: "C"
        visible: false

        EnableView { id: c; objectName: "c"; viewStack: stack }
    }

    Item {
        visible: false

        SubjectView { objectName: "gallery"; viewStack: stack; localSubject: frame; resetSubjectAtEnd: true }
        Item { id: frame; x: 600; y: 300; width: 300; height: 300 }
    }

    Rectangle { objectName: "subject"; x: 100; y: 500; width: 100; height: 100; color: "red" }

    component Tab: TabMenu {
        onTabSelected: page.note(`+${objectName}`)
        onTabUnselected: page.note(`-${objectName}`)
    }

    Tab { id: root; objectName: "root" }
    Tab { objectName: "first"; parentMenu: root; linkedView: a }
    Tab { id: second; objectName: "second"; parentMenu: root }
    Tab { objectName: "leaf"; parentMenu: second; linkedView: c }
}
