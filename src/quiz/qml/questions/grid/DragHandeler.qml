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
    readonly property bool gliding: glide.running

    function follow(x: real, y: real) {
        pointer = mapToItem(parent, x, y);
    }

    x: Drag.active ? pointer.x - width / 2 : home.x
    y: Drag.active ? pointer.y - height / 2 : home.y
    z: Drag.active || gliding ? 2 : 1
    width: home.width
    height: home.height
    enabled: !item.locked
    preventStealing: true
    Drag.source: carrier
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2
    onPressed: mouse => {
        follow(mouse.x, mouse.y);
        Drag.active = true;
        Sounds.Play("grab");
    }
    onPositionChanged: mouse => follow(mouse.x, mouse.y)
    onReleased: {
        Drag.drop();
        Sounds.Play("snap");
    }
    onCanceled: Drag.cancel()

    Behavior on x {
        enabled: !carrier.pressed && carrier.visible
        NumberAnimation { id: glide; duration: Theme.quick }
    }

    Behavior on y {
        enabled: !carrier.pressed && carrier.visible
        NumberAnimation { duration: Theme.quick }
    }
}
