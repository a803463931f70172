#include "foundation/ImageUtility.h"
#include "local_services/UploadRules.h"
#include "platform/Files.h"
#include "support/TestCloud.h"

#include <QTcpServer>

using testing::HasSubstr;

namespace {

class LocalServicesTest : public PlatformTest
{
protected:
    using Form = QList<std::pair<QString, QString>>;

    int StatusOf(const HttpRequest& request)
    {
        const auto answer = Await(Http::Send(request));
        return answer ? answer->status : answer.error().status;
    }

    int Post(const QString& path, const Form& form, const QString& token = {})
    {
        return StatusOf({.method = "POST",
                         .url = Deployment::Get().rest.baseUrl + path,
                         .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                                     {"Authorization", "Bearer " + token.toLatin1()}},
                         .body = Http::FormBody(form)});
    }

    QString Url(const QString& path) { return cloud.services().Origin() + path; }
    static QString Token() { return *Await(FirebaseSetup::auth->IdToken()); }

    TestCloud cloud{TestCloud::Demo};
};

TEST_F(LocalServicesTest, OnlyAValidTokenOpensTheDatabaseTheBucketAndTheAccount)
{
    const QString other = cloud.AddAdult("other@example.org");
    cloud.SignIn("gone@example.org");
    const QString ofDeletedAccount = Token();
    ASSERT_TRUE(Await(FirebaseSetup::auth->DeleteCurrentUser()));
    const QString self = cloud.SignIn();
    const QString forged = Token().replace(self, other);

    const QString database = "/database/v1/projects/pavira-local/databases/(default)/documents";
    const std::pair<QByteArray, QString> calls[] = {
        {"GET", database + "/Users/pupil-01"},
        {"POST", database + ":runQuery"},
        {"POST", database + ":commit"},
        {"GET", "/storage/v0/b/pavira-local/o/Images%2Ficon-owl%2Fimage"},
        {"POST", "/storage/v0/b/pavira-local/o?name=a&alt=media"},
        {"POST", "/api/account/email"},
        {"PUT", "/api/account/password"},
    };
    for (const auto& [method, path] : calls) {
        for (const QString& token : {QString(), forged, ofDeletedAccount}) {
            const HttpHeaders headers{{"Content-Type", "text/plain"},
                                      {"Authorization", "Bearer " + token.toLatin1()}};
            EXPECT_EQ(StatusOf({method, Url(path), headers, "{}"}), 401) << path.toStdString();
        }
    }

    QString download = *Await(FirebaseSetup::storage->GetReference("Images/icon-owl/image").GetDownloadUrl());
    EXPECT_EQ(StatusOf({.url = download}), 200);
    EXPECT_EQ(StatusOf({.url = download, .headers = {{"Range", "bytes=4-"}}}), 206);
    EXPECT_EQ(StatusOf({.url = download.replace("owl", "fox")}), 403);
}

TEST_F(LocalServicesTest, NoPathLeavesItsFolder)
{
    for (const char* path : {"../escaped", "a/../../escaped", "/tmp/escaped", "a/..", "a\\..\\b", "a//b", ""})
        EXPECT_FALSE(cloud.services().bucket().Put(path, "x", {})) << path;
    EXPECT_THAT(cloud.UploadedFiles(), testing::IsEmpty());
    EXPECT_EQ(StatusOf({.url = Url("/demo/..%2Faccounts")}), 404);
}

TEST_F(LocalServicesTest, EachFolderTakesItsOwnKindOfFileUpTo100MB)
{
    using local::UploadRules;
    const std::tuple<const char*, qint64, const char*, bool> uploads[] = {
        {"Images/1/image", 10, "image/png", true},
        {"Images/1/image", UploadRules::maxBytes + 1, "image/png", false},
        {"Images/1/image", 10, "video/mp4", false},
        {"Images/1/video", 10, "image/png", false},
        {"Images/1/2/image", 10, "image/png", false},
        {"Audio/1/audio", 10, "audio/mpeg", true},
        {"Videos/1/video", UploadRules::maxBytes, "video/x-msvideo", true},
        {"Videos/1/video", 10, "application/octet-stream", false},
        {"PDF/1/pdf", 10, "application/pdf", true},
        {"Docx/1/docx", 10, "application/vnd.openxmlformats-officedocument.wordprocessingml.document", true},
        {"Text/1/txt", 10, "txt", false},
        {"Text/1/txt", 10, "text/plain", true},
        {"Games/1/image", 10, "image/png", false},
    };
    for (const auto& [path, size, type, fits] : uploads)
        EXPECT_EQ(bool(UploadRules::Check(path, size, type)), fits) << path << ' ' << size << ' ' << type;

    cloud.SignIn();
    const auto upload = [](const QString& path, const QString& type) {
        const auto sent = Await(FirebaseSetup::storage->GetReference(path).PutBytes("<svg/>", type));
        return sent ? 200 : sent.error().status;
    };
    EXPECT_EQ(upload("Images/a/image", "text/html"), 403);
    EXPECT_EQ(upload("Images/a/image", ""), 403);
    EXPECT_EQ(upload("Images/a/image", "image/svg+xml"), 200);
    EXPECT_THAT(cloud.UploadedFiles(), testing::ElementsAre("Images/a/image"));
}

TEST_F(LocalServicesTest, AnAccountChangeMovesTheFamilyAndStoresNoPassword)
{
    const QString adult = cloud.SignIn("Dana@example.org");
    cloud.Put("Users/child", {{"email", "Dana@example.org"}, {"money", 7}});
    const QString password = "nouveau + sûr & 100%";

    EXPECT_EQ(Post("account/email", {{"email_user", "teacher@pavira.example"}}, Token()), 409);
    EXPECT_EQ(Post("account/email", {{"email_user", "nonsense"}}, Token()), 400);
    EXPECT_EQ(Post("account/password", {{"password_user", "short"}}, Token()), 400);
    EXPECT_EQ(cloud.Read("Users/child")["email"], "Dana@example.org");

    EXPECT_EQ(Post("account/email", {{"email_user", "dana+new@example.org"}}, Token()), 200);
    EXPECT_EQ(Post("account/password", {{"password_user", password}}, Token()), 200);
    EXPECT_EQ(cloud.Read("Users/child").fields, (Fields{{"email", "dana+new@example.org"}, {"money", 7}}));
    EXPECT_EQ(cloud.Read("Users/" + adult)["email"], "dana+new@example.org");
    EXPECT_EQ(cloud.Read("Users/pupil-01")["email"], "teacher@pavira.example");
    EXPECT_FALSE(
        Await(FirebaseSetup::auth->Reauthenticate("dana+new@example.org", TestCloud::adultPassword)));
    EXPECT_TRUE(Await(FirebaseSetup::auth->Reauthenticate("dana+new@example.org", password)));

    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_FALSE(Files::Read(files.next())->contains(password.toUtf8()));
}

TEST_F(LocalServicesTest, MailStaysOnTheDeviceAndSaysSo)
{
    const QString message = QString("שלום").repeated(1000);
    EXPECT_EQ(Post("contact", {{"email_destinataire", "victim@example.org"}, {"message", "spam"}}), 400);
    EXPECT_EQ(
        Post("contact", {{"email_destinataire", Deployment::Get().contactAddress}, {"message", message}}),
        202);
    ASSERT_EQ(cloud.Outbox().size(), 1);
    EXPECT_TRUE(QByteArray::fromBase64(QString(cloud.Outbox()[0]).section("\r\n\r\n", 1).toLatin1()) ==
                message.toUtf8());

    const auto reset = Await(FirebaseSetup::auth->SendPasswordResetEmail("teacher@pavira.example"));
    ASSERT_FALSE(reset);
    EXPECT_THAT(reset.error().message.toStdString(), HasSubstr("needs a deployment"));
}

TEST_F(LocalServicesTest, ConvertsDates)
{
    const auto convert = [&](const QString& query) {
        return QJsonDocument::fromJson(
            Await(Http::Get(Url("/converter/?cfg=json&" + query))).value_or({}).body);
    };
    const std::pair<QString, QString> cases[] = {
        {"&gy=2026&gm=3&gd=15&g2h=1", "26 Adar 5786"},
        {"&gy=2024&gm=2&gd=23&g2h=1", "14 Adar I 5784"},
        {"&gy=2024&gm=3&gd=24&g2h=1", "14 Adar II 5784"},
        {"&gy=2025&gm=9&gd=22&g2h=1", "29 Elul 5785"},
        {"&gy=2025&gm=9&gd=22&g2h=1&gs=on", "1 Tishrei 5786"},
        {"&gy=2026&gm=2&gd=30&g2h=1", "0  0"},
    };
    for (const auto& [query, expected] : cases) {
        const auto date = convert(query);
        EXPECT_EQ(
            QString("%1 %2 %3").arg(date["hd"].toInt()).arg(date["hm"].toString()).arg(date["hy"].toInt()),
            expected);
    }
    EXPECT_EQ(convert(cases[0].first)["hebrew"].toString(), "כ״ו באדר תשפ״ו");
    EXPECT_GT(convert("")["hy"].toInt(), 5780);
}

TEST_F(LocalServicesTest, ResolveAVideoSiteLinkToTheDemoFilmOfItsId)
{
    const QString server = cloud.services().VideoOrigin();
    const auto get = [&](const QString& path) { return Await(Http::Get(server + path)); };
    // As the player asks for an embed link, whose "&autoplay=1" the server sees as a parameter of its own.
    const auto played = get("/v1/video?url=https://www.youtube.com/embed/soleil?&autoplay=1&cli=yt-dlp"
                            "&options=-f+%22best%5bext%3dmp4%5d%22+--no-warnings&schema=url");
    ASSERT_TRUE(played);
    const QJsonObject answer = QJsonDocument::fromJson(played->body).object();
    EXPECT_EQ(answer.keys(), QStringList{"url"});
    const auto film = Await(Http::Get(answer["url"].toString()));
    ASSERT_TRUE(film);
    EXPECT_EQ(film->body.mid(4, 4), "ftyp");

    const auto watched = get("/watch?v=soleil&cli=yt-dlp");
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->body, film->body);
    EXPECT_EQ(watched->Header("Content-Type"), "video/mp4");

    const auto whole = get("/v1/video?url=https://www.youtube.com/watch?v=pluie&cli=youtube-dl");
    ASSERT_TRUE(whole);
    const QJsonObject record = QJsonDocument::fromJson(whole->body).object();
    EXPECT_EQ(record.size(), 7);
    EXPECT_EQ(record["_filename"].toString(), "pluie.mp4");
    EXPECT_EQ(record["formats"][0]["url"], record["url"]);

    for (const char* size : {"maxresdefault", "hqdefault"}) {
        const auto thumbnail = Await(Http::Get(Url(QString("/vi/balle/%1.jpg").arg(size))));
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(QImage::fromData(thumbnail->body).size(), QSize(640, 360));
    }

    const std::pair<QString, int> refused[] = {
        {"/v1/video?url=https://youtu.be/autre&cli=yt-dlp", 404},
        {"/v1/video?url=https://youtu.be/soleil&cli=rm", 400},
        {"/v1/video?url=soleil&cli=yt-dlp", 404},
        {"/watch?v=soleil", 400},
        {"/watch?v=..%2Fneige&cli=yt-dlp", 404},
        {"/vi/autre/hqdefault.jpg", 404},
        {"/vi/soleil/video.jpg", 404},
    };
    for (const auto& [path, status] : refused)
        EXPECT_EQ(StatusOf({.url = (path.startsWith("/vi/") ? Url(path) : server + path)}), status)
            << path.toStdString();
}

TEST_F(LocalServicesTest, TheDemoTeacherHasAClassOfSixtyOne)
{
    const auto teacher =
        Await(FirebaseSetup::auth->SignInWithEmailAndPassword("teacher@pavira.example", "pavira-demo"));
    ASSERT_TRUE(teacher);
    const auto classroom = cloud.Read("Classrooms/gan-arc-en-ciel");
    EXPECT_TRUE(classroom["teachers"][teacher->userId].Exists());

    const auto members = Await(FirebaseSetup::db->Collection("Users")
                                   .WhereIn(FieldPath::documentId, classroom["students"].ToMap().keys())
                                   .Get());
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 61);
    EXPECT_EQ(members->at(5)["birthday"].ToDateTime().time(), QTime(18, 0));
    const auto info = QJsonDocument::fromJson(members->last()["playerInfo"].ToText().toUtf8());
    EXPECT_TRUE(ImageUtility::BytesStringToTexture2D(info["profile_picture"].toString()));
}

using DemoSeeding = PlatformTest;

TEST_F(DemoSeeding, AnEditOfTheFilesKeepsWhatTheAppHasWritten)
{
    const auto start = [&](const QByteArray& documents) {
        EXPECT_TRUE(Files::Write(folder.filePath("demo/accounts.json"), "[]"));
        EXPECT_TRUE(Files::Write(folder.filePath("demo/documents/all.json"), documents));
        return LocalServices::Start(
            {.folder = folder.filePath("services"), .demoFolder = folder.filePath("demo")});
    };
    {
        const auto first = start(R"({"C/a": {"name": "old", "stale": 1, "money": 5, "students": {"x": 1}},
                                     "C/withdrawn": {}, "C/deleted": {"n": 1}})");
        auto& documents = (*first)->documents();
        documents.Put("C/a",
                      {{"name", "old"}, {"stale", 1}, {"money", 9}, {"students", Fields{{"joined", 1}}}});
        documents.Remove("C/deleted");
    }

    const auto broken = start("{\n\"C/a\": }");
    ASSERT_FALSE(broken);
    EXPECT_THAT(broken.error().message.toStdString(), HasSubstr("all.json, line 2"));

    const auto second = start(R"({"C/a": {"name": "new", "money": 5, "students": {"x": 1, "y": 1}},
                                  "C/deleted": {"n": 2}})");
    const QuerySnapshot left = (*second)->documents().List("C");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].fields,
              (Fields{{"name", "new"}, {"money", 9}, {"students", Fields{{"joined", 1}, {"y", 1}}}}));
}

TEST_F(DemoSeeding, TheDocumentsFollowTheOriginOfEachStart)
{
    EXPECT_TRUE(Files::Write(folder.filePath("demo/accounts.json"), "[]"));
    EXPECT_TRUE(Files::Write(folder.filePath("demo/documents/all.json"),
                             R"({"C/a": {"picture": {"$url": "Images/art-owl/image"}}})"));
    const auto start = [&] {
        return *LocalServices::Start(
            {.folder = folder.filePath("services"), .demoFolder = folder.filePath("demo")});
    };
    const auto pictureOf = [](LocalServices& services) {
        return services.documents().Read("C/a").fields["picture"].ToText();
    };

    QString origin;
    {
        const auto first = start();
        origin = first->Origin();
        EXPECT_EQ(pictureOf(*first), origin + "/demo/Images/art-owl/image");
    }
    {
        const auto again = start();
        EXPECT_EQ(again->Origin(), origin);
        EXPECT_EQ(pictureOf(*again), origin + "/demo/Images/art-owl/image");
    }

    // Another program has taken the port in the meantime.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, QUrl(origin).port()));
    const auto elsewhere = start();
    EXPECT_NE(elsewhere->Origin(), origin);
    EXPECT_EQ(pictureOf(*elsewhere), elsewhere->Origin() + "/demo/Images/art-owl/image");
}

} // namespace
