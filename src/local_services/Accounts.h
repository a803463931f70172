#pragma once

#include "local_services/Exchange.h"
#include "local_services/Signer.h"
#include "local_services/Sqlite.h"

#include <QHash>

#include <atomic>
#include <mutex>

namespace local {

struct Account {
    QString id;
    QString email; ///< In lower case.
};

/// The adults' accounts, and the Authentication protocol over them. Tokens last no longer than the run.
class Accounts
{
public:
    Accounts(Sqlite& sqlite, bool hashCheaply);

    Result<Reply> Answer(const Call& call);
    /// Whose ID token this is, as long as it is valid.
    Result<Account> Identify(const QByteArray& idToken) const;
    /// Whether this run gave the ID token and it is still valid, as far as can be told without the database:
    /// its account may have gone since. Any thread may call it without waiting.
    Result<> Vouches(const QByteArray& idToken) const;

    /// An empty `id` asks for a new one.
    Result<Account> Create(const QString& email, const QString& password, QString id = {});
    Result<Account> Check(const QString& email, const QString& password) const;
    Result<> ChangeEmail(const Account& account, const QString& email);
    /// Ends the refresh tokens given to the account so far.
    Result<> ChangePassword(const Account& account, const QString& password);

    /// Outdates the ID tokens given so far, as the passing of an hour does.
    void ExpireIdTokens() { ++m_generation; }

private:
    Result<Reply> SignIn(const Result<Account>& account) const;
    Result<Reply> Refresh(const Call& call) const;
    Result<Reply> Delete(const Call& call);

    Result<QString> Hash(const QString& password) const;
    Result<> CheckIsFree(const QString& email, const QString& ownId) const;
    QString Token(const QString& purpose, const Account& account, qint64 seconds) const;
    Result<Account> Redeem(const QString& purpose, const QByteArray& token) const;
    /// The id of the account named in a token that this run gave for `purpose`, unless it has expired.
    std::optional<QString> Claimed(const QString& purpose, const QByteArray& token) const;
    QString IdPurpose() const { return "id" + QString::number(m_generation); }
    /// Holds the number of the account's password changes in this run, which tokens outlive no longer.
    QString RefreshPurpose(const QString& accountId) const;

    Sqlite& m_sqlite;
    bool m_hashCheaply;
    Signer m_signer;
    std::atomic<int> m_generation = 0;
    mutable std::mutex m_mutex;
    QHash<QString, int> m_passwordChanges;
};

} // namespace local
