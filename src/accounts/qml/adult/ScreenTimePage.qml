import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// Each child's daily limit: settings.OpenTimeSettings().
Item {
    readonly property alias settings: settings

    anchors.fill: parent

    TimerSettings {
        id: settings

        timerSettingsPanel: page.fade
        warningPanel: warning.fade
    }

    FormPage {
        id: page

        objectName: "timerSettingsPanel"
        title: Tr.text("adult_screen_time")
        onBackRequested: settings.CloseTimeSettings()

        ChildRows {
            model: settings.pgChildObjects

            delegate: ChildRow {
                id: row

                required property PGChildObject modelData

                name: modelData.nameText
                picture: modelData.picture
                color: modelData.modified ? Qt.tint(Theme.paper, Qt.alpha(Theme.sun, 0.45)) : Theme.paper

                Slider {
                    width: 380
                    text: Tr.text("limit_daily")
                    to: 180 // Three hours at most, which the countdown shows with its hours.
                    stepSize: 5
                    snapMode: Slider.SnapAlways
                    value: row.modelData.minutes
                    onMoved: row.modelData.SliderValueChanged(Math.round(value))
                }

                Label {
                    width: 210
                    height: Theme.adultControl
                    text: row.modelData.minutes ? Tr.text("limit_minutes", [Math.round(row.modelData.minutes)])
                                                : Tr.text("limit_none")
                    wrap: false
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.text("form_save")
            glyph: "check"
            color: Theme.green
            onClicked: settings.TrySetTime()
        }
    }

    Dialog {
        id: warning

        iconName: "alarm-clock"
        message: Tr.text("limit_warning")
        buttons: [
            CancelButton {
                onClicked: warning.fade.Show(false)
            },
            Button {
                text: Tr.text("limit_apply")
                color: Theme.green
                onClicked: settings.SetTime()
            }
        ]
    }
}
