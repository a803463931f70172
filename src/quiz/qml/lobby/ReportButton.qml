import Pavira.Localisation
import Pavira.Ui

Button {
    large: true
    text: Tr.text("quiz_my_results")
    iconName: "trophy"
}
