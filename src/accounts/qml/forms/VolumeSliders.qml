import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The three volumes, side by side.
Row {
    id: sliders

    required property VolumeForm form
    property bool large: false // A child's size.
    readonly property real cellWidth: (width - 2 * spacing) / 3

    width: parent.width
    spacing: Theme.gap

    Volume {
        width: sliders.cellWidth
        large: sliders.large
        text: Tr.text("volume_voice")
        iconName: "speaking-head"
        maximum: sliders.form.sliderMaximum
        value: sliders.form.voice
        onMoved: value => sliders.form.UpdateVoice(value)
    }

    Volume {
        width: sliders.cellWidth
        large: sliders.large
        text: Tr.text("volume_music")
        iconName: "musical-notes"
        maximum: sliders.form.sliderMaximum
        value: sliders.form.music
        onMoved: value => sliders.form.UpdateMusic(value)
    }

    Volume {
        width: sliders.cellWidth
        large: sliders.large
        text: Tr.text("volume_effects")
        iconName: "drum"
        maximum: sliders.form.sliderMaximum
        value: sliders.form.effect
        onMoved: value => sliders.form.UpdateEffect(value)
    }

    component Volume: Rectangle {
        id: volume

        property string text
        property alias iconName: icon.name
        property alias maximum: slider.to
        property alias large: slider.large
        property real value

        signal moved(real value)

        height: slider.y + slider.height + Theme.smallGap - 2
        radius: Theme.smallRadius + 4
        color: Theme.paper

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.smallGap + 2
            spacing: Theme.smallGap

            Icon {
                id: icon

                size: 40
            }

            Label {
                height: icon.height
                text: volume.text
                wrap: false
                Accessible.ignored: true
            }
        }

        Slider {
            id: slider

            x: Theme.gap
            y: 54
            width: parent.width - 2 * Theme.gap
            text: volume.text
            value: volume.value
            onMoved: volume.moved(value)
        }
    }
}
