#pragma once

#include "cloud/JsonCall.h"
#include "platform/Deployment.h"

#include <QDateTime>

struct FirebaseUser {
    QString userId;
    QString email;
    QString displayName;
};

/// E-mail and password accounts. The sign-in lasts for the run; nothing of it is stored.
class FirebaseAuth
{
public:
    enum class Refusal { Other, EmailExists, InvalidEmail, WeakPassword, WrongCredentials, TooManyAttempts };

    explicit FirebaseAuth(Deployment::Firebase project) : m_project(std::move(project)) {}
    Q_DISABLE_COPY_MOVE(FirebaseAuth)

    /// Also signs the new user in.
    Task<FirebaseUser> CreateUserWithEmailAndPassword(QString email, QString password);
    Task<FirebaseUser> SignInWithEmailAndPassword(QString email, QString password);
    Task<> SendPasswordResetEmail(QString email);

    /// Null while nobody is signed in.
    const FirebaseUser* CurrentUser() const { return m_signIn ? &m_signIn->user : nullptr; }
    /// Proves again who the current user is: before a deletion, and after a change of e-mail or password,
    /// which outdates the tokens. Another account's credentials fail.
    Task<FirebaseUser> Reauthenticate(QString email, QString password);
    Task<> DeleteCurrentUser();

    /// The current user's token for an "Authorization: Bearer" header, renewed when it is about to expire.
    Task<QString> IdToken();
    /// Sends the request in the current user's name. A token that the server turns down is renewed, once.
    Task<QJsonValue> SendSigned(HttpRequest request, QByteArray scheme = "Bearer");

    /// Why one of the calls above failed, as far as the user can do something about it.
    static Refusal RefusalOf(const Error& error);

private:
    struct SignIn {
        FirebaseUser user;
        QString idToken;
        QString refreshToken;
        QDateTime renewAt;
    };

    Task<QJsonValue> Call(const QString& operation, const QJsonObject& body) const;
    Task<FirebaseUser> Enter(QString operation, QString email, QString password, QString onlyAs = {});
    Task<> Renew(std::shared_ptr<SignIn> signIn) const;

    Deployment::Firebase m_project;
    std::shared_ptr<SignIn> m_signIn;
    Task<> m_renewal;
};
