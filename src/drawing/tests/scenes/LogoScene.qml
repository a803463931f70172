import QtQuick
import Pavira.Drawing

Item {
    SketchLogo { nextSceneName: "Album" }
}
