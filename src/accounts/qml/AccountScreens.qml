import QtQuick
import Pavira.Accounts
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
    // Built the first time it opens: a returning adult is signed in without it.
    readonly property AccountPanel accountPanel: accountLoader.item as AccountPanel
    // Built the first time a child is chosen.
    readonly property ChildListPanel childList: childListLoader.item as ChildListPanel
    // Built the first time it opens.
    readonly property NewChildForm newChildForm: newChildLoader.item as NewChildForm

    signal playerSelected
    signal playerEdited
    signal accountConnected

    function buildAccountPanel() {
        if (!accountPanel)
            accountLoader.setSource("AccountPanel.qml", {controller: controller});
    }

    function openAccountPanel(signingUp: bool) {
        buildAccountPanel();
        accountPanel.signingUp = signingUp;
        accountPanel.stack.SwitchAll(accountPanel.fade);
    }

    function buildChildList() {
        if (!childList)
            childListLoader.setSource("ChildListPanel.qml", {controller: controller, creator: creator});
    }

    function openNewChildForm() {
        if (!newChildForm)
            newChildLoader.setSource("NewChildForm.qml", {creator: creator});
        newChildForm.fade.Show(true);
    }

    function showAccountDeleted() {
        if (!deleted.item)
            deleted.setSource("AccountDeletedDialog.qml");
        (deleted.item as Dialog).fade.Show(true);
    }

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
        accountPanel: screens.accountPanel?.fade ?? null
        selectPlayerPanel: screens.childList?.fade ?? null
        menuPanel: screens.menu
        login_emailInputfield: screens.accountPanel?.signIn.email ?? null
        login_passwordInputfield: screens.accountPanel?.signIn.password ?? null
        signin_emailInputfield: screens.accountPanel?.signUp.email ?? null
        signin_passwordInputfield: screens.accountPanel?.signUp.password ?? null
        signin_confirmPasswordInputfield: screens.accountPanel?.signUp.confirmation ?? null
        gdpr: screens.accountPanel?.signUp.gdpr ?? null
        age: screens.accountPanel?.signUp.age ?? null
        teacher: screens.accountPanel?.signUp.teacher ?? null
        playerCreator: creator
        characterCustomization: screens.avatarPicker
        personalizations: screens.personalizations // qmllint disable type
        onPlayerSelected: screens.playerSelected()
        onAccountConnected: screens.accountConnected()
        onAccountDeleted: screens.showAccountDeleted()
        onAccountPanelNeeded: screens.buildAccountPanel()
        onChildListNeeded: screens.buildChildList()
    }

    PlayerCreator {
        id: creator

        characterPersonalization: screens.avatarPicker
        nameInputfield: screens.newChildForm?.familyName ?? null
        firstnameInputfield: screens.newChildForm?.firstName ?? null
        birthdayDatePicker: screens.newChildForm?.birthday ?? null
        birthdayToggle: screens.newChildForm?.afterSunset ?? null
        addPlayerPanel: screens.newChildForm
    }

    PlayerInfosController {}

    TitlePanel {
        id: title

        waiting: controller.busy
        onStarted: screens.openAccountPanel(false)
    }

    LanguagePanel {
        id: language

        onConfirmed: screens.openAccountPanel(true)
    }

    Loader {
        id: accountLoader

        anchors.fill: parent
    }

    Loader {
        id: childListLoader

        anchors.fill: parent
    }

    Connections {
        target: screens.childList

        function onAddRequested() { screens.openNewChildForm(); }
        function onAdultAreaRequested() { screens.openAdultArea(); }
    }

    Loader {
        id: newChildLoader

        anchors.fill: parent
    }

    Loader {
        id: adultAreaLoader

        anchors.fill: parent
    }

    Connections {
        target: screens.adultArea

        function onProfilesEdited() {
            if (screens.childList?.visible)
                controller.DisplayPlayers();
            else
                screens.playerEdited();
        }
    }

    ResponsePanels {}

    // Built the first time an account is deleted.
    Loader {
        id: deleted

        anchors.fill: parent
    }
}
