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
    // These four are typed as what they are only where they are used, so that the first screen is compiled
    // without them.
    // Built the first time it opens: most visits never go there.
    readonly property Item adultArea: adultAreaLoader.item as Item
    // Built the first time it opens: a returning adult is signed in without it.
    readonly property StackPanel accountPanel: accountLoader.item as StackPanel
    // Built the first time a child is chosen.
    readonly property StackPanel childList: childListLoader.item as StackPanel
    // Built the first time it opens.
    readonly property Dialog newChildForm: newChildLoader.item as Dialog

    signal playerSelected
    signal playerEdited
    signal accountConnected

    function buildAccountPanel() {
        if (!accountPanel)
            accountLoader.setSource("AccountPanel.qml", {controller: controller});
    }

    function openAccountPanel(signingUp: bool) {
        buildAccountPanel();
        (accountPanel as AccountPanel).signingUp = signingUp;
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
        (adultArea as AdultArea).open();
    }

    anchors.fill: parent

    AccountController {
        id: controller

        titlePanel: title.fade
        languagePanel: language.fade
        accountPanel: screens.accountPanel?.fade ?? null
        selectPlayerPanel: screens.childList?.fade ?? null
        menuPanel: screens.menu
        login_emailInputfield: (screens.accountPanel as AccountPanel)?.signIn.email ?? null
        login_passwordInputfield: (screens.accountPanel as AccountPanel)?.signIn.password ?? null
        signin_emailInputfield: (screens.accountPanel as AccountPanel)?.signUp.email ?? null
        signin_passwordInputfield: (screens.accountPanel as AccountPanel)?.signUp.password ?? null
        signin_confirmPasswordInputfield: (screens.accountPanel as AccountPanel)?.signUp.confirmation ?? null
        gdpr: (screens.accountPanel as AccountPanel)?.signUp.gdpr ?? null
        age: (screens.accountPanel as AccountPanel)?.signUp.age ?? null
        teacher: (screens.accountPanel as AccountPanel)?.signUp.teacher ?? null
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
        nameInputfield: (screens.newChildForm as NewChildForm)?.familyName ?? null
        firstnameInputfield: (screens.newChildForm as NewChildForm)?.firstName ?? null
        birthdayDatePicker: (screens.newChildForm as NewChildForm)?.birthday ?? null
        birthdayToggle: (screens.newChildForm as NewChildForm)?.afterSunset ?? null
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
        target: screens.childList as ChildListPanel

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
        target: screens.adultArea as AdultArea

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
