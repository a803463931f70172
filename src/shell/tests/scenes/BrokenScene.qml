import QtQuick

// Reads well, and still cannot be made: one of its items lacks what it requires.
Item {
    Item {
        required property int size
    }
}
