#pragma once

#include "accounts/children/PlayerCreator.h"
#include "ui/panels/PanelDictionnary.h"

struct FirebaseUser;

/// Takes the menu scene from its start to a chosen child: signs the adult in or up, lists the children, signs
/// out and deletes the account. While one request runs, the buttons that start another are ignored.
class AccountController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* titlePanel MEMBER Title REQUIRED)
    Q_PROPERTY(FadeEffect* languagePanel MEMBER Language REQUIRED)
    // The sign-in and sign-up panel and the child list are built the first time they open
    // (`accountPanelNeeded`, `childListNeeded`); until then they and their fields are null.
    Q_PROPERTY(FadeEffect* accountPanel MEMBER Account NOTIFY formsChanged)
    Q_PROPERTY(FadeEffect* selectPlayerPanel MEMBER selectPlayer NOTIFY formsChanged)
    // The child's side of the scene may be built after this: what opens the menu waits for it.
    Q_PROPERTY(FadeEffect* menuPanel MEMBER Menu NOTIFY menuChanged)
    Q_PROPERTY(QQuickItem* login_emailInputfield MEMBER login_emailInputfield NOTIFY formsChanged)
    Q_PROPERTY(QQuickItem* login_passwordInputfield MEMBER login_passwordInputfield NOTIFY formsChanged)
    Q_PROPERTY(QQuickItem* signin_emailInputfield MEMBER signin_emailInputfield NOTIFY formsChanged)
    Q_PROPERTY(QQuickItem* signin_passwordInputfield MEMBER signin_passwordInputfield NOTIFY formsChanged)
    Q_PROPERTY(QQuickItem* signin_confirmPasswordInputfield MEMBER signin_confirmPasswordInputfield NOTIFY
                   formsChanged)
    Q_PROPERTY(QQuickItem* gdpr MEMBER gdpr NOTIFY formsChanged)
    Q_PROPERTY(QQuickItem* age MEMBER age NOTIFY formsChanged)
    Q_PROPERTY(QQuickItem* teacher MEMBER teacher NOTIFY formsChanged)
    Q_PROPERTY(PlayerCreator* playerCreator MEMBER playerCreator REQUIRED)
    Q_PROPERTY(AItemPicker* characterCustomization MEMBER characterCustomization NOTIFY menuChanged)
    Q_PROPERTY(QQmlListProperty<AItemPicker> personalizations READ Personalizations)

    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY statusChanged)
    Q_PROPERTY(bool canSignUp MEMBER m_consented NOTIFY statusChanged)
    Q_PROPERTY(QString loginError MEMBER m_loginError NOTIFY statusChanged)
    Q_PROPERTY(QString signinError MEMBER m_signinError NOTIFY statusChanged)
    Q_PROPERTY(QString deletionError MEMBER m_deletionError NOTIFY statusChanged)
    Q_PROPERTY(QString mailNotice MEMBER m_mailNotice NOTIFY statusChanged)
    Q_PROPERTY(QString email READ Email NOTIFY statusChanged)
    Q_PROPERTY(QVariantList players MEMBER m_players NOTIFY playersChanged)
    Q_PROPERTY(int currentSelectedPlayer MEMBER m_currentSelectedPlayer NOTIFY selectionChanged)

public:
    using Behaviour::Behaviour;

    /// Runs by itself when the scene starts with nobody signed in.
    Q_INVOKABLE void TryAutoLogin() { StartRequest(AutoLogin()); }
    Q_INVOKABLE void TryLogin();
    /// Signs up.
    Q_INVOKABLE void TrySignin();
    /// Fills in the id and the type of `Session::parent`.
    Q_INVOKABLE void GetParent();
    Q_INVOKABLE void GDPRCheck();
    /// Forgets the saved credentials.
    Q_INVOKABLE void Logout();
    /// Deletes the sign-in account; the `Users` documents stay.
    Q_INVOKABLE void ReAuthenticateBeforeDelete() { StartRequest(DeleteAccount()); }

    /// Lists the children, and stops the countdown.
    Q_INVOKABLE void DisplayPlayers();
    Q_INVOKABLE void SelectPlayer(int index);
    Q_INVOKABLE void ConfirmSelectedPlayer();
    /// Goes to the child list, and loads it again.
    Q_INVOKABLE void SelectOtherPlayer();

    QString Email() const { return Session::parent ? Session::parent->email : QString(); }

    FadeEffect* Title = nullptr;
    FadeEffect* Language = nullptr;
    FadeEffect* Account = nullptr;
    FadeEffect* selectPlayer = nullptr;
    FadeEffect* Menu = nullptr;
    QQuickItem* login_emailInputfield = nullptr;
    QQuickItem* login_passwordInputfield = nullptr;
    QQuickItem* signin_emailInputfield = nullptr;
    QQuickItem* signin_passwordInputfield = nullptr;
    QQuickItem* signin_confirmPasswordInputfield = nullptr;
    QQuickItem* gdpr = nullptr;
    QQuickItem* age = nullptr;
    QQuickItem* teacher = nullptr;
    PlayerCreator* playerCreator = nullptr;
    AItemPicker* characterCustomization = nullptr;

signals:
    /// A child was chosen, or the scene has started with one.
    void playerSelected();
    /// A child was chosen.
    void accountConnected();
    void accountDeleted();
    void statusChanged();
    void playersChanged();
    void selectionChanged();
    void menuChanged();
    void formsChanged();
    /// The account panel must open but has not been built: the scene builds it before this returns.
    void accountPanelNeeded();
    /// The same for the child list.
    void childListNeeded();

protected:
    void Start() override;

private:
    enum class Mode { Automatic, TypedIn };
    /// How the menu is entered: with the child of the last visit, or with one just chosen.
    enum class Entry { None, Returning, Chosen };

    QQmlListProperty<AItemPicker> Personalizations() { return {this, &m_personalizations}; }

    void StartRequest(Routine request);
    Routine WhileBusy(Routine request);
    Routine AutoLogin();
    Routine Login(Auth credentials, Mode mode);
    void Enter(const Auth& credentials);
    Routine SignUp(Auth credentials);
    Routine SendConfirmation(QString address);
    Routine DeleteAccount();

    /// Opens the menu, or once it has been built if it is not yet.
    void EnterMenu(Entry entry);
    void EnterWhenBuilt();
    /// Builds the account panel if it is not yet; false if it could not be.
    bool HasAccountPanel();
    void OpenAccountPanel();
    void ClearPlayerList();
    void ReloadPickers();
    void Tell(QString& message, const QString& key)
    {
        Assign(message, key, &AccountController::statusChanged);
    }

    ParentalGate* m_gate = nullptr;
    PanelDictionnary* m_panels = nullptr;
    QList<AItemPicker*> m_personalizations;
    bool m_busy = false;
    bool m_consented = false;
    // Text keys, empty while there is nothing to say.
    QString m_loginError;
    QString m_signinError;
    QString m_deletionError;
    QString m_mailNotice;
    /// {firstname, picture} for each of `m_listed`.
    QVariantList m_players;
    QList<std::shared_ptr<Child>> m_listed;
    int m_currentSelectedPlayer = -1;
    Entry m_waitingEntry = Entry::None;
};
