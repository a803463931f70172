import QtQuick
import Pavira.Localisation

// Plain text that wraps, then shrinks, to stay within the size it is given. A text with a Hebrew letter
// runs right to left in the Hebrew font, with its alignment mirrored. Its letters decide, not the interface:
// a French notice stays on the left in Hebrew. Only a text without letters, such as a number, mirrors with
// the interface.
Item {
    id: label

    property alias text: direction.text
    property int size: Theme.bodySize
    property int minimumSize: Math.min(size, 14)
    property bool bold: false
    property alias color: line.color
    property int horizontalAlignment: Text.AlignLeft
    property int verticalAlignment: Text.AlignVCenter
    property bool wrap: true
    property alias maximumLineCount: line.maximumLineCount
    property alias font: line.font
    readonly property alias rightToLeft: direction.rightToLeft
    readonly property alias contentWidth: line.contentWidth
    readonly property alias contentHeight: line.contentHeight

    implicitWidth: Math.ceil(natural.implicitWidth)
    implicitHeight: Math.ceil(natural.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RTLChecker {
        id: direction
    }

    // Measures the text at full size, so that shrinking never feeds back into the implicit size.
    Text {
        id: natural

        visible: false
        width: label.width
        text: line.text
        font: line.font
        textFormat: Text.PlainText
        wrapMode: line.wrapMode
        maximumLineCount: line.maximumLineCount
    }

    Text {
        id: line

        width: label.width
        height: label.height
        text: direction.displayText
        textFormat: Text.PlainText
        color: Theme.ink
        font.family: direction.rightToLeft ? Theme.rtlFont : Theme.font
        font.weight: direction.rightToLeft ? Font.Normal : label.bold ? Font.DemiBold : Font.Medium
        font.pixelSize: label.size
        fontSizeMode: Text.Fit
        minimumPixelSize: label.minimumSize
        wrapMode: label.wrap && /\s/.test(label.text) ? Text.Wrap : Text.NoWrap // A lone word shrinks instead.
        elide: Text.ElideRight
        horizontalAlignment: direction.rightToLeft || label.LayoutMirroring.enabled && !direction.leftToRight
            ? direction.AutoAlignText(label.horizontalAlignment) : label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        LayoutMirroring.enabled: false
    }
}
