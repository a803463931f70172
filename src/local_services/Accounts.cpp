/*
 * Keeps the adults' accounts in one SQLite table and answers the POST calls that open, check,
 * refresh and delete them. Sign-up and sign-in both end in SignIn, which hands out two signed
 * tokens that are stored nowhere. Each signature also covers a purpose string built from a counter
 * in memory, so raising a counter outdates the tokens signed before. Redeem checks a token and
 * then reads the account's row, so the token of a deleted account is refused, while Vouches stops
 * at signature and expiry.
 */
#include "local_services/Accounts.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUuid>

#include <sodium.h>

namespace local {

namespace {

// Goes both into the token's expiry and into the reply's "expiresIn", so that the client is told
// the true lifetime.
constexpr qint64 idTokenSeconds = 3600;
constexpr qint64 refreshTokenSeconds = 365 * 24 * 3600;
// Counted in UTF-16 units, as QString::size does. The refusal in Hash spells out the same number,
// so the two must change together.
constexpr int shortestPassword = 6;
const QString noValidToken = "The request has no valid token";

} // namespace

Accounts::Accounts(Sqlite& sqlite, bool hashCheaply) : m_sqlite(sqlite), m_hashCheaply(hashCheaply)
{
    // UNIQUE compares exact text. It catches "A@x" against "a@x" only because Create and
    // ChangeEmail store addresses in lower case.
    m_sqlite.Run("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, email TEXT UNIQUE, hash TEXT)");
}

Result<Reply> Accounts::Answer(const Call& call)
{
    if (call.method != "POST")
        return NoSuchEndpoint();
    if (call.path == "v1/token")
        return Refresh(call);
    if (call.path == "v1/accounts:delete")
        return Delete(call);
    if (call.path == "v1/accounts:sendOobCode")
        return Refusal(400, "OPERATION_NOT_ALLOWED : A password reset needs a deployment");

    // The calls left both carry these two fields. A missing one reads as an empty string, which
    // Create refuses as a weak password and Check as a wrong login.
    const QString email = call.Json()["email"].toString();
    const QString password = call.Json()["password"].toString();
    if (call.path == "v1/accounts:signUp")
        return SignIn(Create(email, password));
    if (call.path == "v1/accounts:signInWithPassword")
        return SignIn(Check(email, password));
    return NoSuchEndpoint();
}

Result<Account> Accounts::Identify(const QByteArray& idToken) const
{
    return Redeem(IdPurpose(), idToken);
}

Result<Account> Accounts::Create(const QString& email, const QString& password, QString id)
{
    // Hashing is slow by design, so it is done before the transaction starts, which then spans
    // only the check and the insert.
    const auto hash = Hash(password);
    if (!hash)
        return hash.error();
    const Account account{id.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : id, email.toLower()};

    Sqlite::Transaction transaction(m_sqlite);
    if (const auto isFree = CheckIsFree(account.email, {}); !isFree)
        return isFree.error();
    m_sqlite.Run("INSERT INTO accounts VALUES (?, ?, ?)", {account.id, account.email, *hash});
    transaction.Commit();
    return account;
}

Result<Account> Accounts::Check(const QString& email, const QString& password) const
{
    const auto rows = m_sqlite.Run("SELECT id, email, hash FROM accounts WHERE email = ?", {email.toLower()});
    const QByteArray typed = password.toUtf8();
    // An unknown address and a wrong password get the same answer. The test for no rows must come
    // first, since rows[0] needs one. The stored hash carries its own salt and cost, so it
    // verifies whichever way m_hashCheaply is set now.
    if (rows.isEmpty() ||
        crypto_pwhash_str_verify(qPrintable(rows[0][2]), typed.constData(), typed.size()) != 0)
        return Refusal(400, "INVALID_LOGIN_CREDENTIALS");
    return Account{rows[0][0], rows[0][1]};
}

Result<> Accounts::ChangeEmail(const Account& account, const QString& email)
{
    // The account's own row is left out of the search, so that it may take the address it already
    // has.
    const auto isFree = CheckIsFree(email.toLower(), account.id);
    if (isFree)
        m_sqlite.Run("UPDATE accounts SET email = ? WHERE id = ?", {email.toLower(), account.id});
    return isFree;
}

Result<> Accounts::ChangePassword(const Account& account, const QString& password)
{
    const auto hash = Hash(password);
    if (!hash)
        return hash.error();
    m_sqlite.Run("UPDATE accounts SET hash = ? WHERE id = ?", {*hash, account.id});
    // Raising the count from 0 to 1 turns the purpose "refresh0" into "refresh1", so the
    // signatures of earlier refresh tokens no longer fit. ID tokens have another purpose and run
    // on until they expire.
    const std::scoped_lock lock(m_mutex);
    ++m_passwordChanges[account.id];
    return {};
}

// Takes a Result so that a refusal from Create or Check passes through to the client unchanged.
Result<Reply> Accounts::SignIn(const Result<Account>& account) const
{
    if (!account)
        return account.error();
    return Reply::Json({{"localId", account->id},
                        {"email", account->email},
                        {"idToken", Token(IdPurpose(), *account, idTokenSeconds)},
                        {"refreshToken", Token(RefreshPurpose(account->id), *account, refreshTokenSeconds)},
                        {"expiresIn", QString::number(idTokenSeconds)}});
}

Result<Reply> Accounts::Refresh(const Call& call) const
{
    const QString refreshToken = call.FormField("refresh_token");
    // "<account>.<expiry>.<signature>"
    const auto account = Redeem(RefreshPurpose(refreshToken.section('.', 0, -3)), refreshToken.toUtf8());
    if (!account)
        return Refusal(400, "INVALID_REFRESH_TOKEN");
    // The same refresh token goes back, so its expiry still counts from the sign-in.
    return Reply::Json({{"user_id", account->id},
                        {"id_token", Token(IdPurpose(), *account, idTokenSeconds)},
                        {"refresh_token", refreshToken},
                        {"expires_in", QString::number(idTokenSeconds)}});
}

Result<Reply> Accounts::Delete(const Call& call)
{
    const auto account = Identify(call.Json()["idToken"].toString().toUtf8());
    if (!account)
        return Refusal(400, "INVALID_ID_TOKEN");
    m_sqlite.Run("DELETE FROM accounts WHERE id = ?", {account->id});
    return Reply::Json({});
}

QString Accounts::RefreshPurpose(const QString& accountId) const
{
    const std::scoped_lock lock(m_mutex);
    return "refresh" + QString::number(m_passwordChanges.value(accountId));
}

Result<QString> Accounts::Hash(const QString& password) const
{
    if (password.size() < shortestPassword)
        return Refusal(400, "WEAK_PASSWORD : Password should be at least 6 characters");

    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // Each call draws a new salt, so equal passwords get different hashes. The result is a text
    // that ends in a null and fits crypto_pwhash_STRBYTES.
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                          m_hashCheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          m_hashCheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) !=
        0)
        return Refusal(500, "Not enough memory to hash the password");
    return QString::fromLatin1(static_cast<const char*>(hash));
}

Result<> Accounts::CheckIsFree(const QString& email, const QString& ownId) const
{
    // \A and \z bind the whole text, and \z, unlike $, does not let a final line break through.
    // "a@b" passes, "a@b@c" and "a b@c" do not.
    static const QRegularExpression address(R"(\A[^\s@]+@[^\s@]+\z)");
    if (!address.match(email).hasMatch())
        return Refusal(400, "INVALID_EMAIL");
    if (!m_sqlite.Run("SELECT id FROM accounts WHERE email = ? AND id != ?", {email, ownId}).isEmpty())
        return Refusal(400, "EMAIL_EXISTS");
    return {};
}

/// "<account>.<expiry>.<signature>"
QString Accounts::Token(const QString& purpose, const Account& account, qint64 seconds) const
{
    // An ID token made at second 1700000000 claims "ab12.1700003600". The purpose is signed with
    // the claim but not sent, so a refresh token cannot pass as an ID token.
    const QString claim = account.id + '.' + QString::number(QDateTime::currentSecsSinceEpoch() + seconds);
    return claim + '.' + m_signer.Sign(purpose + ':' + claim);
}

std::optional<QString> Accounts::Claimed(const QString& purpose, const QByteArray& token) const
{
    const QString text = QString::fromUtf8(token);
    const QString claim = text.section('.', 0, -2);
    // The parts are counted from the end: the signature is last, the expiry before it, and the
    // rest is the id. A token whose expiry is the current second is already refused.
    if (m_signer.Verify(purpose + ':' + claim, text.section('.', -1).toUtf8()) &&
        claim.section('.', -1).toLongLong() > QDateTime::currentSecsSinceEpoch())
        return claim.section('.', 0, -2);
    return std::nullopt;
}

Result<Account> Accounts::Redeem(const QString& purpose, const QByteArray& token) const
{
    if (const auto id = Claimed(purpose, token)) {
        // The e-mail address comes from the row, not the token, so it is the current one even
        // after ChangeEmail.
        const auto rows = m_sqlite.Run("SELECT id, email FROM accounts WHERE id = ?", {*id});
        if (!rows.isEmpty())
            return Account{rows[0][0], rows[0][1]};
    }
    return Refusal(401, noValidToken);
}

Result<> Accounts::Vouches(const QByteArray& idToken) const
{
    if (Claimed(IdPurpose(), idToken))
        return {};
    return Refusal(401, noValidToken);
}

} // namespace local
