#pragma once

#include "local_services/Accounts.h"
#include "local_services/DemoContent.h"
#include "local_services/Documents.h"
#include "platform/Deployment.h"

#include <mutex>

namespace local {

/// The app's own API, at its default paths. docs/deployment.md lists the requests and their statuses.
class RestApi
{
public:
    /// The only address that the contact endpoint writes to.
    static constexpr auto contactAddress = "contact@pavira.example";
    /// Of a message's text, in characters: the app's form takes a thousand, and its template more.
    static constexpr qsizetype longestMessage = 16'000;
    static constexpr qsizetype longestSubject = 200;
    /// So many messages in `rateWindow`, and no more.
    static constexpr int messagesPerWindow = 5;
    static constexpr qint64 rateWindowSeconds = 600;
    /// The mails that may wait in the outbox.
    static constexpr qsizetype outboxSize = 200;

    RestApi(Sqlite& sqlite, Accounts& accounts, Documents& documents, const DemoContent& demo,
            QString outbox);

    Result<Reply> Answer(const Call& call);

private:
    Result<Reply> ChangeEmail(const Account& account, const QString& email);
    Result<Reply> Contact(const Call& call);
    qsizetype ContactMailsWaiting() const;

    Sqlite& m_sqlite;
    Accounts& m_accounts;
    Documents& m_documents;
    const DemoContent& m_demo;
    QString m_outbox;
    const Deployment::Rest m_paths;
    std::mutex m_mutex;
    QList<QDateTime> m_sent; ///< The times of the messages of the last window.
};

} // namespace local
