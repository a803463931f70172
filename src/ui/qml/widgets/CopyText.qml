import QtQuick

// A label that says what another says.
Label {
    required property Label textToCopy

    text: textToCopy.text
}
