#pragma once

#include "local_services/Bucket.h"
#include "local_services/DatabaseService.h"
#include "local_services/GetServer.h"
#include "local_services/RestApi.h"
#include "local_services/VideoServer.h"
#include "local_services/WebServer.h"

/// All that a deployment would supply, on this device alone: accounts, database, bucket, REST API, calendar
/// and video server answer on 127.0.0.1 for as long as this lives.
class LocalServices
{
public:
    struct Options {
        QString folder; ///< Holds their data.
        QString outbox;
        QString demoFolder; ///< Empty for no content.
        /// For data that is thrown away: cheap password hashes, and no waiting for the disk.
        bool isThrowAway = false;
        std::shared_ptr<local::Faults> faults;

        /// The app's: in the data folder, with the demo that lies beside the program.
        static Options OfPlatform();
    };

    /// Any thread may call it.
    static Result<std::shared_ptr<LocalServices>> Start(const Options& options);

    /// Points a deployment at these services, and gives the app's HTTP layer their key. Its mail account
    /// stays as it is.
    void Describe(Deployment& deployment) const;
    QString Origin() const { return m_origin; }
    /// What every request must carry: see `ServiceKey`.
    QByteArray Key() const { return m_key; }
    /// The video resolution server's, whose requests the web server of the others would turn down.
    QString VideoOrigin() const { return m_videoServer->Origin(); }

    local::Accounts& accounts() { return m_accounts; }
    local::Documents& documents() { return m_documents; }
    local::Bucket& bucket() { return m_bucket; }

    /// Answers a call as one that came through the web server.
    Result<local::Reply> Answer(local::Call call);

private:
    LocalServices(const Options& options, std::unique_ptr<local::WebServer> server);
    /// What the web server turns down from a call's head alone: a call to the database or the bucket that
    /// needs an adult and carries no valid token.
    Result<> Screen(const local::Call& head) const;

    QString m_origin;
    QByteArray m_key;
    local::Sqlite m_sqlite;
    local::Accounts m_accounts;
    local::Documents m_documents;
    local::DemoFiles m_demoFiles;
    local::DemoContent m_demo;
    local::DatabaseService m_database;
    local::Bucket m_bucket;
    local::RestApi m_restApi;
    local::VideoServer m_video;
    std::unique_ptr<local::GetServer> m_videoServer;
    std::unique_ptr<local::WebServer> m_server; ///< Last, so that it stops first.
};
