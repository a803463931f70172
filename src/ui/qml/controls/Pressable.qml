pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Audio
import Pavira.Platform
import Pavira.Ui

// The base of all that can be tapped. It has no look of its own; `text` is its accessible name.
//
// `background` fills it and `contentItem` lies inside the paddings. A press shows `down` while the finger
// stays on it; a release there plays `sound`, turns a checkable one on or off and clicks. A press that is
// released elsewhere, or that a view takes over to scroll, is `canceled` and does none of that. Of the
// `autoExclusive` ones that share a parent, at most one is checked, and a click doesn't turn it off.
// `autoRepeat` clicks again and again while it is held. It never takes the keyboard's focus.
Item {
    id: control

    property string text
    property string sound: "tap" // The effect that a tap plays; empty for none.
    property Item background
    property Item contentItem
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real spacing: 0
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property real availableHeight: Math.max(0, height - topPadding - bottomPadding)
    readonly property real implicitContentWidth: contentItem ? contentItem.implicitWidth : 0
    readonly property real implicitContentHeight: contentItem ? contentItem.implicitHeight : 0
    readonly property bool pressed: area.containsPress
    property bool down: pressed
    property bool checkable: false
    property bool checked: false
    property bool autoExclusive: false
    property bool autoRepeat: false

    // The items shown now, so that one put in another's place can be taken out.
    property Item __shownBackground
    property Item __shownContent
    property Delay __repeat

    signal clicked
    signal released
    signal canceled
    signal toggled

    // What a tap does, without the finger: a checkable one changes, then it clicks.
    function click() {
        nextCheckState();
        clicked();
    }

    function nextCheckState() {
        if (Checkables.Next(control))
            toggled();
    }

    function __show(item: Item, shown: Item): Item {
        if (shown && shown !== item)
            shown.parent = null;
        if (item)
            item.parent = control;
        return item;
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: click()
    onReleased: Sounds.Play(sound)

    onBackgroundChanged: {
        __shownBackground = __show(background, __shownBackground);
        if (!background)
            return;
        background.z = -1;
        background.x = 0;
        background.y = 0;
        background.width = Qt.binding(() => control.width);
        background.height = Qt.binding(() => control.height);
    }

    onContentItemChanged: {
        __shownContent = __show(contentItem, __shownContent);
        if (!contentItem)
            return;
        contentItem.x = Qt.binding(() => control.leftPadding);
        contentItem.y = Qt.binding(() => control.topPadding);
        contentItem.width = Qt.binding(() => control.availableWidth);
        contentItem.height = Qt.binding(() => control.availableHeight);
    }

    onCheckedChanged: if (checked && autoExclusive) Checkables.Exclude(control)

    onPressedChanged: {
        if (autoRepeat && pressed && !__repeat)
            __repeat = repeating.createObject(control);
    }

    // Lets a view that the finger drags take the press over, as it scrolls.
    MouseArea {
        id: area

        anchors.fill: parent
        onReleased: {
            if (!containsMouse) {
                control.canceled();
                return;
            }
            control.nextCheckState();
            control.released();
        }
        onClicked: control.clicked()
        onCanceled: control.canceled()
    }

    Component {
        id: repeating

        // A held button repeats after a short wait, then quickly.
        Delay {
            property bool waited: false

            seconds: waited ? 0.1 : 0.3
            repeat: true
            running: control.pressed && control.autoRepeat
            onRunningChanged: waited = false
            onTriggered: {
                waited = true;
                control.released();
                control.clicked();
            }
        }
    }
}
