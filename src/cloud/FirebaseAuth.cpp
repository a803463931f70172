/*
 * Talks to the accounts service and keeps the run's one sign-in in a shared `SignIn` object.
 * Signing up, signing in and proving oneself again go through `Enter`, which replaces that object
 * as a whole, while `Renew` updates its tokens in place. `SendSigned` gets its token from
 * `IdToken`, which renews one that is due. Other calls can run during a co_await, so code that
 * resumes must not assume that `m_signIn` is still the same.
 */
#include "cloud/FirebaseAuth.h"

#include "platform/Clock.h"

namespace {

constexpr int unauthorised = 401;

Error NotSignedIn(const QString& reason = "Nobody is signed in")
{
    return {reason, Error::Kind::Failed, unauthorised};
}

QDateTime RenewalTime(const QJsonValue& lifetime)
{
    // Renewing 5 minutes early keeps a token from expiring on its way: a lifetime of 3600 seconds
    // gives a renewal after 3300. Going through QVariant reads the number whether it comes as a
    // JSON string or as a number.
    constexpr int marginSeconds = 300;
    return Clock::Get().Now().addSecs(lifetime.toVariant().toInt() - marginSeconds);
}

} // namespace

Task<FirebaseUser> FirebaseAuth::CreateUserWithEmailAndPassword(QString email, QString password)
{
    return Enter("signUp", email, password);
}

Task<FirebaseUser> FirebaseAuth::SignInWithEmailAndPassword(QString email, QString password)
{
    return Enter("signInWithPassword", email, password);
}

Task<> FirebaseAuth::SendPasswordResetEmail(QString email)
{
    const auto sent = co_await Call("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", email}});
    co_return sent ? Result<>() : sent.error();
}

Task<FirebaseUser> FirebaseAuth::Reauthenticate(QString email, QString password)
{
    if (!m_signIn)
        co_return NotSignedIn();
    co_return co_await Enter("signInWithPassword", email, password, m_signIn->user.userId);
}

Task<> FirebaseAuth::DeleteCurrentUser()
{
    // Kept to tell afterwards whose account was deleted. It may be null here, but then `IdToken`
    // fails and the method returns before using it.
    const auto signIn = m_signIn;
    const auto token = co_await IdToken();
    if (!token)
        co_return token.error();
    if (const auto deleted = co_await Call("delete", {{"idToken", *token}}); !deleted)
        co_return deleted.error();
    // Someone else may have signed in meanwhile, and must stay so. Ids are compared, not pointers,
    // because `Reauthenticate` makes a new object for the same user.
    if (m_signIn && m_signIn->user.userId == signIn->user.userId)
        m_signIn.reset();
    co_return {};
}

Task<QString> FirebaseAuth::IdToken()
{
    const auto signIn = m_signIn;
    if (!signIn)
        co_return NotSignedIn();
    if (Clock::Get().Now() >= signIn->renewAt) {
        // Callers that come while a renewal runs wait for that one instead of starting another.
        if (m_renewal.IsDone())
            m_renewal = Renew(signIn);
        if (const auto renewed = co_await m_renewal; !renewed)
            co_return renewed.error();
    }
    co_return signIn->idToken;
}

Task<QJsonValue> FirebaseAuth::SendSigned(HttpRequest request, QByteArray scheme)
{
    const auto signIn = m_signIn;
    // Runs twice at most. The second round happens only after a 401, and only if the sign-in is
    // still the same object, so a request is never repeated under another user's name.
    for (bool isRepeat = false;; isRepeat = true) {
        const auto token = co_await IdToken();
        if (!token)
            co_return token.error();

        // A copy, because a second round needs the request without the old header.
        HttpRequest withToken = request;
        withToken.headers.append({"Authorization", scheme + ' ' + token->toLatin1()});
        const auto answer = co_await JsonCall::Send(std::move(withToken));
        if (answer || answer.error().status != unauthorised || isRepeat || signIn != m_signIn)
            co_return answer;
        // Marks the token as due, so that `IdToken` renews it in the next round. If another call
        // has renewed it already, the tokens differ and the new one is simply used.
        if (signIn->idToken == *token)
            signIn->renewAt = Clock::Get().Now();
    }
}

FirebaseAuth::Refusal FirebaseAuth::RefusalOf(const Error& error)
{
    // Holds the server's codes and those that `Enter` makes itself. "USER_MISMATCH : These
    // credentials belong to another account" is cut at the first space, and so gives
    // `WrongCredentials`.
    static const QHash<QString, Refusal> codes{
        {"EMAIL_EXISTS", Refusal::EmailExists},
        {"INVALID_EMAIL", Refusal::InvalidEmail},
        {"MISSING_EMAIL", Refusal::InvalidEmail},
        {"WEAK_PASSWORD", Refusal::WeakPassword},
        {"MISSING_PASSWORD", Refusal::WeakPassword},
        {"EMAIL_NOT_FOUND", Refusal::WrongCredentials},
        {"INVALID_PASSWORD", Refusal::WrongCredentials},
        {"INVALID_LOGIN_CREDENTIALS", Refusal::WrongCredentials},
        {"USER_MISMATCH", Refusal::WrongCredentials},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", Refusal::TooManyAttempts},
    };
    // A code may be followed by " : " and an explanation.
    return codes.value(error.message.section(' ', 0, 0), Refusal::Other);
}

Task<QJsonValue> FirebaseAuth::Call(const QString& operation, const QJsonObject& body) const
{
    return JsonCall::Send(JsonCall::Post(m_project.authOrigin + "/v1/accounts:" + operation +
                                             "?key=" + Http::EscapeQueryValue(m_project.apiKey),
                                         body));
}

Task<FirebaseUser> FirebaseAuth::Enter(QString operation, QString email, QString password, QString onlyAs)
{
    // With neither, a sign-up would open an anonymous account.
    if (email.isEmpty() || password.isEmpty())
        co_return Error{email.isEmpty() ? "MISSING_EMAIL" : "MISSING_PASSWORD"};

    const auto answer =
        co_await Call(operation, {{"email", email}, {"password", password}, {"returnSecureToken", true}});
    if (!answer)
        co_return answer.error();

    const QJsonValue& said = *answer;
    const SignIn signIn{
        {said["localId"].toString(), said["email"].toString(), said["displayName"].toString()},
        said["idToken"].toString(),
        said["refreshToken"].toString(),
        RenewalTime(said["expiresIn"])};
    if (signIn.user.userId.isEmpty() || signIn.idToken.isEmpty())
        co_return Error{"The sign-in gave no token", Error::Kind::DataProcessing};
    // Checked before `m_signIn` is set, so the wrong account's credentials leave the current
    // sign-in untouched.
    if (!onlyAs.isEmpty() && signIn.user.userId != onlyAs)
        co_return Error{"USER_MISMATCH : These credentials belong to another account"};
    // A new object, not new values in the old one: `SendSigned` notices a change of sign-in by the
    // pointer. Pointers from `CurrentUser` do not outlast this unless something else holds the old
    // object.
    m_signIn = std::make_shared<SignIn>(signIn);
    co_return signIn.user;
}

Task<> FirebaseAuth::Renew(std::shared_ptr<SignIn> signIn) const
{
    const auto answer = co_await JsonCall::Send({
        .method = "POST",
        .url = m_project.tokenOrigin + "/v1/token?key=" + Http::EscapeQueryValue(m_project.apiKey),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = Http::FormBody({{"grant_type", "refresh_token"}, {"refresh_token", signIn->refreshToken}}),
        .timeout = JsonCall::timeLimit,
    });
    // A passing failure goes back as it is, and a later call can try the same refresh token again.
    // Other failures become a 401 that says the sign-in has ended.
    if (!answer && JsonCall::IsTransient(answer.error()))
        co_return answer.error();
    if (!answer)
        co_return NotSignedIn("The sign-in has ended: " + answer.error().message);

    const QJsonValue& said = *answer;
    signIn->idToken = said["id_token"].toString();
    // Keeps the old refresh token when the answer brings none.
    signIn->refreshToken = said["refresh_token"].toString(signIn->refreshToken);
    signIn->renewAt = RenewalTime(said["expires_in"]);
    co_return {};
}
