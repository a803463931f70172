import QtQuick
import QtQuick.Layouts
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

Item {
    id: screen

    required property Initialize_Quiz_State intro
    readonly property alias mediaRow: presentation.mediaRow
    readonly property alias startButton: start

    objectName: "intro"
    anchors.fill: parent
    visible: intro.current

    ScreenTitle { text: screen.intro.titleText }

    Sheet {
        Presentation {
            id: presentation

            text: screen.intro.descriptionText
            soundUrl: screen.intro.soundUrl
            iconName: "rocket"

            Row {
                Layout.alignment: Qt.AlignHCenter
                visible: screen.intro.hasUrl || screen.intro.hasPdf
                spacing: Theme.gap

                Button {
                    visible: screen.intro.hasUrl
                    text: Tr.text("quiz_open_link")
                    iconName: "globe-with-meridians"
                    color: Theme.paper
                    large: true
                    onClicked: screen.intro.OpenUrl()
                }

                Button {
                    visible: screen.intro.hasPdf
                    text: Tr.text("quiz_open_pdf")
                    iconName: "open-book"
                    color: Theme.paper
                    large: true
                    onClicked: screen.intro.OpenPdf()
                }

                Button {
                    visible: screen.intro.hasPdf
                    text: Tr.text("quiz_download_pdf")
                    iconName: "inbox-tray"
                    color: Theme.paper
                    large: true
                    onClicked: screen.intro.DownloadPdf()
                }
            }

            Pill {
                Layout.alignment: Qt.AlignHCenter
                visible: !screen.intro.canStart
                text: Tr.text("quiz_no_question")
                iconName: "construction"
                color: Theme.mist
            }
        }
    }

    MainAction {
        id: start

        visible: screen.intro.canStart
        text: Tr.text("quiz_start")
        glyph: "play"
        onClicked: screen.intro.StartQuiz()
    }
}
