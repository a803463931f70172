/*
 * Runs the local backend and routes its calls. Start makes the web server, and the constructor
 * builds the services on one shared database, seeds the demo and then lets calls in. Screen judges
 * a call by its head, and Answer picks the service by the path's prefix. Describe points the app
 * at the origins and registers the key that both servers demand.
 */
#include "local_services/LocalServices.h"

#include "local_services/HebrewCalendar.h"
#include "local_services/Log.h"
#include "platform/Files.h"
#include "platform/ServiceKey.h"
#include "platform/mail/Mailer.h"

#include <QCoreApplication>
#include <QDir>

#include <sodium.h>

using namespace local;

namespace {

const QString project = "pavira-local";
const QString databasePrefix = "/database/v1/";
const QString bucketPrefix = "/storage/v0/b/" + project + '/';

/// A new one at each start, which only this process knows.
QByteArray NewKey()
{
    // The result is 1 when the library was started before, which is no failure.
    if (sodium_init() < 0)
        throw std::runtime_error("Cannot start libsodium");
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // The 32 bytes become 64 hexadecimal digits, which need no escaping in a header or in a link's
    // query.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()).toHex();
}

} // namespace

LocalServices::Options LocalServices::Options::OfPlatform()
{
    return {Platform::Get().folders().data + "/local-services", Mailer::OutboxFolder(),
            QCoreApplication::applicationDirPath() + "/demo"};
}

// The try spans the whole function, so what NewKey, Sqlite or GetServer throws on the way comes
// back as an error.
Result<std::shared_ptr<LocalServices>> LocalServices::Start(const Options& options)
try {
    // SQLite creates a missing file but not its folder, and the port file lies here too.
    QDir().mkpath(options.folder);
    // The demo's documents hold the origin: on the port of the last run, they need not be entered again.
    const QString portFile = options.folder + "/port";
    // No file, or text that is not a number, gives 0.
    const int lastPort = Files::Read(portFile).value_or("").toInt();
    auto server = std::make_unique<WebServer>(NewKey(), options.faults, lastPort);
    // Written when the server listens on another port than the last. A failed write costs no more
    // than the port's reuse next time, so the start goes on.
    if (const int port = QUrl(server->Origin()).port(); port != lastPort) {
        if (const auto written = Files::Write(portFile, QByteArray::number(port)); !written)
            qCWarning(logLocalServices) << written.error();
    }
    // The constructor is private, which keeps std::make_shared from calling it.
    return std::shared_ptr<LocalServices>(new LocalServices(options, std::move(server)));
} catch (const std::exception& exception) {
    return Error{"The local services cannot start. " + QString::fromUtf8(exception.what())};
}

// Members are initialized in the order of their declaration, which this needs: the database before
// the services that hold it, the demo files before their readers, and the origin and key read from
// the server before it is moved into the last member.
LocalServices::LocalServices(const Options& options, std::unique_ptr<WebServer> server)
    : m_origin(server->Origin()), m_key(server->Key()),
      m_sqlite(options.folder + "/services.sqlite", !options.isThrowAway),
      m_accounts(m_sqlite, options.isThrowAway), m_documents(m_sqlite), m_demoFiles(options.demoFolder),
      m_demo(options.demoFolder, m_demoFiles, m_origin + "/demo/"),
      m_database(m_sqlite, m_documents, project), m_bucket(m_sqlite, options.folder + "/files", m_demoFiles),
      m_restApi(m_sqlite, m_accounts, m_documents, m_demo, options.outbox),
      m_video(m_demoFiles, m_origin + "/demo/", m_key), m_server(std::move(server))
{
    // Seeding comes before either server is given its handler, so no call meets half of the demo.
    if (!options.demoFolder.isEmpty()) {
        m_demo.SeedDocuments(m_sqlite, m_documents);
        m_demo.SeedAccounts(m_sqlite, m_accounts);
    }
    m_server->Serve([this](Call call) { return Answer(std::move(call)); },
                    [this](const Call& head) { return Screen(head); });
    // This server shares the key but hands on the video paths alone; the other services cannot be
    // reached through it.
    m_videoServer = std::make_unique<GetServer>(m_key, [this](const Call& call) -> Result<Reply> {
        return VideoServer::Serves(call.path) ? m_video.Answer(call) : NoSuchEndpoint();
    });
}

void LocalServices::Describe(Deployment& deployment) const
{
    deployment.firebase = {.projectId = project,
                           .apiKey = "none",
                           .bucket = project,
                           .authOrigin = m_origin + "/auth",
                           .tokenOrigin = m_origin + "/auth",
                           .firestoreOrigin = m_origin + "/database",
                           .storageOrigin = m_origin + "/storage"};
    deployment.rest = {.baseUrl = m_origin + "/api/"};
    deployment.calendarOrigin = m_origin;
    deployment.newsClassId = "news";
    deployment.newsCourseId = "news";
    deployment.contactAddress = RestApi::contactAddress;
    deployment.birthdayLink = "https://fr.wikipedia.org/wiki/Anniversaire";
    // Both origins are named, as the video server has a port of its own.
    ServiceKey::Get().Set(m_key, {m_origin, VideoOrigin()});
}

Result<Reply> LocalServices::Answer(Call call)
{
    // Cuts off a prefix that matches, so that a service sees the path relative to itself:
    // "/demo/Videos/a/video" becomes "Videos/a/video". Without a match the path stays whole for
    // the next test.
    const auto isUnder = [&](const QString& prefix) {
        const bool found = call.path.startsWith(prefix);
        if (found)
            call.path.remove(0, prefix.size());
        return found;
    };

    if (isUnder("/auth/"))
        return m_accounts.Answer(call);
    if (isUnder("/api/"))
        return m_restApi.Answer(call);
    if (isUnder("/converter/"))
        return HebrewCalendar::Answer(call);
    if (isUnder("/demo/"))
        return m_demoFiles.Read(call.path);
    // The path is passed on whole, because the video server compares full paths.
    if (VideoServer::Serves(call.path))
        return m_video.Answer(call);

    // A failure here is not yet a refusal: a download from the bucket goes on without an adult,
    // under an empty id, and an unknown path gets the answer for unknown endpoints.
    const auto adult = m_accounts.Identify(call.token);
    if (isUnder(databasePrefix))
        return adult ? m_database.Answer(call, *adult) : adult.error();
    if (isUnder(bucketPrefix))
        return adult || Bucket::IsDownload(call) ? m_bucket.Answer(call, adult ? adult->id : QString())
                                                 : adult.error();
    return NoSuchEndpoint();
}

// Has to stay in step with the routes of Answer that demand an adult. It sees the full path, as no
// prefix has been cut off yet.
Result<> LocalServices::Screen(const Call& head) const
{
    // An upload may weigh 100 MiB: without a token that this run gave, it is turned down before it comes.
    // Whether the token's account is still there, the call itself finds out.
    if (head.path.startsWith(databasePrefix) ||
        (head.path.startsWith(bucketPrefix) && !Bucket::IsDownload(head)))
        return m_accounts.Vouches(head.token);
    // The rest passes: the REST API identifies the account itself where it needs one.
    return {};
}
