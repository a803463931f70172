import QtQuick
import Pavira.Audio
import Pavira.Quiz
import Pavira.Ui

// Carries an item under the pointer, drops it on the `Slot` there, and glides to wherever its `home` is then.
MouseArea {
    id: carrier

    required property AnswerTWH item
    property rect home
    property point pointer
    property bool glides: true
    property bool held: false

    function follow(x: real, y: real) {
        pointer = mapToItem(parent, x, y);
    }

    function letGo() {
        glides = true;
        held = false;
    }

    x: held ? pointer.x - width / 2 : home.x
    y: held ? pointer.y - height / 2 : home.y
    z: held || glide.running ? 2 : 1
    width: home.width
    height: home.height
    enabled: !item.locked
    preventStealing: true
    Drag.source: carrier
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2
    onPressed: mouse => {
        follow(mouse.x, mouse.y);
        glides = false;
        held = true;
        Drag.active = true;
        Sounds.Play("grab");
    }
    onPositionChanged: mouse => follow(mouse.x, mouse.y)
    onReleased: {
        Drag.drop();
        letGo();
        Sounds.Play("snap");
    }
    onCanceled: {
        Drag.cancel();
        letGo();
    }

    Behavior on x {
        enabled: carrier.glides && carrier.visible
        NumberAnimation { id: glide; duration: Theme.quick }
    }

    Behavior on y {
        enabled: carrier.glides && carrier.visible
        NumberAnimation { duration: Theme.quick }
    }
}
