#pragma once

#include "local_services/Accounts.h"
#include "local_services/DemoContent.h"
#include "local_services/Documents.h"
#include "platform/Deployment.h"

/// The app's own API, at its default paths. docs/deployment.md lists the requests and their statuses.
class RestApi
{
public:
    /// The only address that the contact endpoint writes to.
    static constexpr auto contactAddress = "contact@pavira.example";

    RestApi(Sqlite& sqlite, Accounts& accounts, Documents& documents, const DemoContent& demo,
            QString outbox);

    Result<Reply> Answer(const Call& call);

private:
    Result<Reply> ChangeEmail(const Account& account, const QString& email);
    Result<Reply> Contact(const Call& call) const;

    Sqlite& m_sqlite;
    Accounts& m_accounts;
    Documents& m_documents;
    const DemoContent& m_demo;
    QString m_outbox;
    const Deployment::Rest m_paths;
};
