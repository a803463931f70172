/*
 * Starts local services for one test and points the app at them, at construction and again after
 * each restart. Accounts, documents and files go straight into the stores, while signing in takes
 * the app's own client and so leaves requests behind.
 */
#include "support/TestCloud.h"

#include "platform/Files.h"
#include "platform/mail/Mailer.h"

namespace {

template <class T>
const Result<T>& Needed(const Result<T>& result)
{
    // An exception also fails a test from a constructor or from a function that returns a value,
    // where gtest's ASSERT macros do not compile.
    if (!result)
        throw std::runtime_error(result.error().message.toStdString());
    return result;
}

} // namespace

TestCloud::TestCloud(Content content, Clients clients) : m_clients(clients)
{
    auto options = LocalServices::Options::OfPlatform();
    options.isThrowAway = true;
    options.faults = m_faults;
    if (content == Empty)
        options.demoFolder.clear();
    m_services = *Needed(LocalServices::Start(options));

    Join();
    // A restart makes a new platform, which knows nothing of these services until they are handed
    // over again.
    PlatformTest::s_afterRestart = [this] { Join(); };
}

TestCloud::~TestCloud()
{
    PlatformTest::s_afterRestart = nullptr;
}

QString TestCloud::AddAdult(const QString& email, const QString& type)
{
    // An account that this password opens is reused as it stands, so another `type` has no effect
    // on it.
    if (const auto known = services().accounts().Check(email, adultPassword))
        return known->id;
    const QString id = Needed(services().accounts().Create(email, adultPassword))->id;
    Put("Users/" + id, {{"email", email}, {"type", type}, {"createdAt", Clock::Get().Now()}});
    return id;
}

QString TestCloud::SignIn(const QString& email, const QString& type)
{
    const QString id = AddAdult(email, type);
    // Ends any faults first, so that the sign-in cannot meet one; the second reset forgets the
    // requests of the sign-in itself.
    Reset();
    (void)Needed(PlatformTest::Await(FirebaseSetup::auth->SignInWithEmailAndPassword(email, adultPassword)));
    Reset();
    return id;
}

void TestCloud::PutJson(const QString& path, const QByteArray& json)
{
    QJsonParseError fault;
    const auto parsed = QJsonDocument::fromJson(json, &fault);
    // This also turns away valid JSON that is no object, such as an array.
    ASSERT_TRUE(parsed.isObject()) << path.toStdString() << ": " << fault.errorString().toStdString();
    Put(path, FieldValue::FromJson(parsed.object()).ToMap());
}

void TestCloud::PutFile(const QString& path, const QByteArray& content, const QByteArray& contentType)
{
    (void)Needed(services().bucket().Put(path, content, contentType));
}

QByteArrayList TestCloud::Outbox() const
{
    QByteArrayList mails;
    for (const QFileInfo& file :
         QDir(Mailer::OutboxFolder()).entryInfoList({"*.eml"}, QDir::Files, QDir::Name))
        mails << *Needed(Files::Read(file.filePath()));
    return mails;
}

void TestCloud::Join() const
{
    Platform::Get().Service<std::shared_ptr<LocalServices>>() = m_services;
    if (m_clients == MadeByTheApp)
        return;
    m_services->Describe(Deployment::Get());
    FirebaseSetup::CreateClients();
}
