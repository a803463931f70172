#pragma once

#include "local_services/Bucket.h"
#include "local_services/DatabaseService.h"
#include "local_services/RestApi.h"
#include "local_services/WebServer.h"

/// All that a deployment would supply, on this device alone: accounts, database, bucket, REST API and
/// calendar answer on 127.0.0.1 for as long as this lives.
class LocalServices
{
public:
    struct Options {
        QString folder; ///< Holds their data.
        QString outbox;
        QString demoFolder; ///< Empty for no content.
        /// For data that is thrown away: cheap password hashes, and no waiting for the disk.
        bool isThrowAway = false;
        std::shared_ptr<Faults> faults;

        /// The app's: in the data folder, with the demo that lies beside the program.
        static Options OfPlatform();
    };

    /// Any thread may call it.
    static Result<std::shared_ptr<LocalServices>> Start(const Options& options);

    /// Points a deployment at these services. Its mail account stays as it is.
    void Describe(Deployment& deployment) const;
    QString Origin() const { return m_origin; }

    Accounts& accounts() { return m_accounts; }
    Documents& documents() { return m_documents; }
    Bucket& bucket() { return m_bucket; }

private:
    LocalServices(const Options& options, std::unique_ptr<WebServer> server);

    Result<Reply> Answer(Call call);

    QString m_origin;
    Sqlite m_sqlite;
    Accounts m_accounts;
    Documents m_documents;
    DemoFiles m_demoFiles;
    DemoContent m_demo;
    DatabaseService m_database;
    Bucket m_bucket;
    RestApi m_restApi;
    std::unique_ptr<WebServer> m_server; ///< Last, so that it stops first.
};
