import QtQuick
import Pavira.Personalisation

// The avatar on the landscape's path. Its item is the point between its feet.
Item {
    id: walker

    required property real homeX
    required property list<Place> places
    // The avatar comes to the first pose of its loop and stands.
    property bool resting: false
    readonly property CharacterController controller: avatar.controller
    readonly property real pace: 320 // World units per second.

    function go(trigger: string) {
        walk.stop();
        facing.xScale = 1;
        if (trigger === "entrance")
            x = homeX;
        for (let i = 0; i < places.length; ++i) {
            if (places[i].movement === trigger)
                walkBeside(places[i]);
        }
    }

    // It stops short of the sign, or beyond it when that would be no walk at all.
    function walkBeside(place: Place) {
        const direction = place.centre < x ? -1 : 1;
        walk.to = place.centre + direction * (Math.abs(place.centre - x) < 400 ? 200 : -220);
        mover.length = Math.max(2.4, Math.abs(walk.to - x) / pace);
        facing.xScale = direction;
        walk.start();
    }

    x: homeX

    MovementAnimator {
        id: mover

        onTriggered: trigger => walker.go(trigger)
    }

    NumberAnimation {
        id: walk

        target: walker
        property: "x"
        duration: mover.length * 1000
    }

    Avatar {
        id: avatar

        x: -width / 2
        y: -height
        height: 310
        held: walker.resting
        controller.characterMovementAnimator: mover
        transform: Scale {
            id: facing

            origin.x: avatar.width / 2
        }
    }
}
