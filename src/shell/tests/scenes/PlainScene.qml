import QtQuick
import Pavira.Shell

Item {
    StartUpScript {}
}
