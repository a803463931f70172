import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The adult's part of the menu scene, from the title to the choice of a child, which opens `menu`. The child's
// side, with `menu` and the pickers, may come after this is built: a child chosen before then waits for it.
Item {
    id: screens

    property FadeEffect menu
    property AItemPicker avatarPicker
    property list<AItemPicker> personalizations

    readonly property alias controller: controller
    // Built the first time it opens: most visits never go there.
    readonly property AdultArea adultArea: adultAreaLoader.item as AdultArea
    readonly property alias accountPanel: account
    readonly property alias childList: children
    readonly property alias newChildForm: newChild

    signal playerSelected
    signal playerEdited
    signal accountConnected

    function openAdultArea() {
        if (!adultArea)
            adultAreaLoader.setSource("AdultArea.qml", {controller: controller});
        adultArea.open();
    }

    anchors.fill: parent

    AccountController {
        id: controller

        titlePanel: title.fade
        languagePanel: language.fade
        accountPanel: account.fade
        selectPlayerPanel: children.fade
        menuPanel: screens.menu
        login_emailInputfield: account.signIn.email
        login_passwordInputfield: account.signIn.password
        signin_emailInputfield: account.signUp.email
        signin_passwordInputfield: account.signUp.password
        signin_confirmPasswordInputfield: account.signUp.confirmation
        gdpr: account.signUp.gdpr
        age: account.signUp.age
        teacher: account.signUp.teacher
        playerCreator: creator
        characterCustomization: screens.avatarPicker
        personalizations: screens.personalizations // qmllint disable type
        onPlayerSelected: screens.playerSelected()
        onAccountConnected: screens.accountConnected()
        onAccountDeleted: deleted.fade.Show(true)
    }

    PlayerCreator {
        id: creator

        characterPersonalization: screens.avatarPicker
        nameInputfield: newChild.familyName
        firstnameInputfield: newChild.firstName
        birthdayDatePicker: newChild.birthday
        birthdayToggle: newChild.afterSunset
        addPlayerPanel: newChild
    }

    PlayerInfosController {}

    TitlePanel {
        id: title

        waiting: controller.busy
        onStarted: stack.SwitchAll(account.fade)
    }

    LanguagePanel {
        id: language

        onConfirmed: {
            account.signingUp = true;
            stack.SwitchAll(account.fade);
        }
    }

    AccountPanel {
        id: account

        controller: controller
    }

    ChildListPanel {
        id: children

        controller: controller
        creator: creator
        onAddRequested: newChild.fade.Show(true)
        onAdultAreaRequested: screens.openAdultArea()
    }

    NewChildForm {
        id: newChild

        creator: creator
    }

    Loader {
        id: adultAreaLoader

        anchors.fill: parent
    }

    Connections {
        target: screens.adultArea

        function onProfilesEdited() {
            if (children.visible)
                controller.DisplayPlayers();
            else
                screens.playerEdited();
        }
    }

    ResponsePanels {}

    Dialog {
        id: deleted

        iconName: "check-mark-button"
        message: Tr.text("account_deletion_feedback_good")
        buttons: Button {
            text: Tr.text("ok")
            onClicked: deleted.fade.Show(false)

            BackButtonHelper {}
        }
    }
}
