pragma ComponentBehavior: Bound
import QtQuick

// The app's name in toy letters.
Row {
    id: logo

    property int size: 150

    LayoutMirroring.enabled: false
    spacing: size / 40
    Accessible.role: Accessible.Graphic
    Accessible.name: "Pavira"

    Repeater {
        model: [Theme.violet, Theme.orange, Theme.green, Theme.red, Theme.blue, Theme.violet]

        Text {
            required property int index
            required property color modelData

            y: index % 2 ? logo.size / 25 : 0
            rotation: index % 2 ? 4 : -4
            text: "Pavira"[index]
            color: modelData
            renderTypeQuality: Text.HighRenderTypeQuality
            font.family: Theme.font
            font.weight: Font.DemiBold
            font.pixelSize: logo.size
        }
    }
}
