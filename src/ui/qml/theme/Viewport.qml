pragma Singleton
import QtQuick

// What the window's canvas is like at present. AppWindow keeps it up to date.
QtObject {
    property real pixelRatio: 1 // Device pixels per canvas unit.
    property Item overlay // Lies above everything, for lists that drop down and things being dragged.
}
