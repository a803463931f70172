import QtQuick

Item {
    Core {}
}
