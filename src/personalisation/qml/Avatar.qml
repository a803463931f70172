import QtQuick
import Pavira.Personalisation
import Pavira.Platform

// The selected child's avatar, in a 2 : 3 box with its feet at the bottom. It jumps above that box.
SkeletonAnimation {
    id: avatar

    readonly property alias controller: controller

    source: "skeletons/avatar"
    width: height * 2 / 3
    height: 300

    Component.onCompleted: {
        if (controller.currentKey === "")
            controller.SetState("idle");
    }

    AvatarAnimationController {
        id: animations

        skeletonAnimation: avatar
    }

    CharacterController {
        id: controller

        animationController: animations
        characterStates: [
            CharacterState {
                key: "idle"
                boyAnimation: "boy_idle"
                girlAnimation: "girl_idle"
                loop: true
            },
            CharacterState {
                key: "entrance"
                characterMovementState: "entrance"
                boyAnimation: "boy_entrance"
                girlAnimation: "girl_entrance"
                autoSwitchOnEnd: "idle"
            },
            CharacterState {
                key: "happy"
                boyAnimation: "boy_happy"
                girlAnimation: "girl_happy"
                autoSwitchOnEnd: "idle"
            },
            CharacterState {
                key: "sad"
                boyAnimation: "boy_sad"
                girlAnimation: "girl_sad"
                autoSwitchOnEnd: "idle"
            },
            Walk {
                key: "walk"
            },
            Walk {
                key: "walkToSchool"
            },
            Walk {
                key: "walkToHome"
            },
            Walk {
                key: "walkToHouse"
            },
            Walk {
                key: "walkToYouthMovement"
            },
            Walk {
                key: "walkToSynagogue"
            }
        ]
    }

    component Walk: CharacterState {
        characterMovementState: key
        boyAnimation: "boy_walk"
        girlAnimation: "girl_walk"
        loop: true
        autoSwitchOnEnd: "happy"
    }
}
