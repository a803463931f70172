/*
 * Exercises the demo's local services over real HTTP on the loopback, with the app's own clients,
 * with requests built by hand and with plain sockets. Most tests run on a fixture that brings up a
 * demo cloud of its own, act through the app's interfaces, and then look at what the services have
 * stored: documents, files, mails and the record of requests. The last two start the services
 * themselves, several times over one folder, to see what a restart keeps. The key that the HTTP
 * layer adds to requests is shared state, so a test that changes it puts it back before it relies
 * on it again.
 */
#include "foundation/ImageUtility.h"
#include "local_services/Doorway.h"
#include "local_services/UploadRules.h"
#include "platform/Files.h"
#include "platform/ServiceKey.h"
#include "platform/mail/Mailer.h"
#include "support/TestCloud.h"

#include <QTcpServer>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

/// A client of its own, on a plain socket, that says only what it is told to.
class RawPeer
{
public:
    // A failed connection does not throw. It shows in the first `Say`, which then returns false.
    explicit RawPeer(const QString& origin) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // Port and address go in network byte order. Only the port is taken from the origin, the
        // host being the loopback for both servers.
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(quint16(QUrl(origin).port())),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)},
                                  .sin_zero = {}};
        m_isConnected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // The descriptor has one owner, which is why copies and moves are disabled: a second object
    // would close it again.
    ~RawPeer() { ::close(m_socket); }
    Q_DISABLE_COPY_MOVE(RawPeer)

    bool Say(const QByteArray& bytes)
    {
        // MSG_NOSIGNAL turns a write to a connection that the server has closed into an error;
        // otherwise SIGPIPE would end the whole test program. The socket blocks, so a large piece
        // waits for room, and a partial send counts as a failure.
        return m_isConnected &&
               ::send(m_socket, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }
    /// What comes within the time given, until the server closes the connection.
    QByteArray Hear(std::chrono::milliseconds patience = std::chrono::seconds(5))
    {
        // Whatever has come is returned in each case, so a timeout and a close look alike to the
        // caller, who tells them apart with `IsClosed`.
        QByteArray heard;
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!m_isClosed) {
            // Computed anew in each round, so that the patience covers the whole answer: a server
            // that sends a byte now and then does not prolong it.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd wanted{m_socket, POLLIN, 0};
            std::array<char, 4096> chunk;
            // Once the time is up the difference is negative, and a negative timeout would make
            // `poll` wait without end. With a patience of zero, `poll` still reports what has
            // already arrived.
            if (::poll(&wanted, 1, int(std::max<qint64>(left.count(), 0))) <= 0)
                return heard;
            const ssize_t read = ::recv(m_socket, chunk.data(), chunk.size(), 0);
            // Zero is an orderly end. A negative result covers a reset, which a server can cause
            // by closing while part of a body lies unread; both count as closed.
            if (read <= 0) {
                m_isClosed = true;
                return heard;
            }
            heard.append(chunk.data(), read);
        }
        return heard;
    }
    // Only `Hear` notices the end of a connection, so this is out of date until the next call of
    // it.
    bool IsClosed() const { return m_isClosed; }

private:
    int m_socket;
    bool m_isConnected = false;
    bool m_isClosed = false;
};

// The test framework builds a new fixture for each test, so `cloud` is not shared between them.
// The helpers reduce an answer to its status, so that successes and refusals fit into one table of
// expectations.
class LocalServicesTest : public PlatformTest
{
protected:
    using Form = QList<std::pair<QString, QString>>;

    // A refusal arrives as an error and not as an answer, and either one carries the status.
    int StatusOf(const HttpRequest& request)
    {
        const auto answer = Await(Http::Send(request));
        return answer ? answer->status : answer.error().status;
    }

    // Without a token the header holds "Bearer " and nothing after it, from which the server takes
    // an empty authorization: the request of someone who has not signed in.
    int Post(const QString& path, const Form& form, const QString& token = {})
    {
        return StatusOf({.method = "POST",
                         .url = Deployment::Get().rest.baseUrl + path,
                         .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                                     {"Authorization", "Bearer " + token.toLatin1()}},
                         .body = Http::FormBody(form)});
    }

    QString Url(const QString& path) { return cloud.services().Origin() + path; }
    // Needs a signed-in user, since the result is taken without a check.
    static QString Token() { return *Await(FirebaseSetup::auth->IdToken()); }

    TestCloud cloud{TestCloud::Demo};
};

// Seven calls with three tokens each: none, one whose user id was changed, and one whose account
// is gone. All 21 must end in 401, whatever the service behind the path.
TEST_F(LocalServicesTest, OnlyAValidTokenOpensTheDatabaseTheBucketAndTheAccount)
{
    const QString other = cloud.AddAdult("other@example.org");
    cloud.SignIn("gone@example.org");
    // Taken before the deletion, since afterwards there is no user to ask for it. The token itself
    // stays as it was; only its account is missing.
    const QString ofDeletedAccount = Token();
    ASSERT_TRUE(Await(FirebaseSetup::auth->DeleteCurrentUser()));
    const QString self = cloud.SignIn();
    // Puts another account's id into a token made for this one and leaves the rest as it was. The
    // id must stand in the token as plain text for this to change anything.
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

    // The download address opens the file by itself: the requests below send no Authorization
    // header.
    QString download = *Await(FirebaseSetup::storage->GetReference("Images/icon-owl/image").GetDownloadUrl());
    EXPECT_EQ(StatusOf({.url = download}), 200);
    // Depends on the web server leaving the status unset for a plain 200. If it set 200 itself,
    // the library could not choose 206 for a range.
    EXPECT_EQ(StatusOf({.url = download, .headers = {{"Range", "bytes=4-"}}}), 206);
    // What the address grants holds for one path, so the rest of it is worth nothing with another
    // picture's name. `replace` changes `download` in place, which is why this comes last.
    EXPECT_EQ(StatusOf({.url = download.replace("owl", "fox")}), 403);
}

// Covers steps to the parent, an absolute path, backslashes, an empty segment and an empty path.
// "a/.." is among them although it leads nowhere outside: it would name the folder itself.
TEST_F(LocalServicesTest, NoPathLeavesItsFolder)
{
    for (const char* path : {"../escaped", "a/../../escaped", "/tmp/escaped", "a/..", "a\\..\\b", "a//b", ""})
        EXPECT_FALSE(cloud.services().bucket().Put(path, "x", {})) << path;
    // A refusal alone would not show that nothing had been written before it.
    EXPECT_THAT(cloud.UploadedFiles(), testing::IsEmpty());
    // The encoded slash keeps the client from folding the ".." away. The server decodes the path,
    // so the service does meet "/demo/../accounts".
    EXPECT_EQ(StatusOf({.url = Url("/demo/..%2Faccounts")}), 404);
}

TEST_F(LocalServicesTest, EachFolderTakesItsOwnKindOfFileUpTo100MB)
{
    using local::UploadRules;
    // The limit is inclusive: a video of exactly `maxBytes` fits, and an image one byte larger
    // does not. The other refusals come from a type that belongs to another folder, a level too
    // many in the path, a type that is no MIME type, and a folder that takes nothing.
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
    // Calls the rules directly, so that the sizes at the limit need no body of that size.
    for (const auto& [path, size, type, fits] : uploads)
        EXPECT_EQ(bool(UploadRules::Check(path, size, type)), fits) << path << ' ' << size << ' ' << type;

    cloud.SignIn();
    // The same rules again, now through the app's client and the bucket, to show that an upload
    // really passes through them.
    const auto upload = [](const QString& path, const QString& type) {
        const auto sent = Await(FirebaseSetup::storage->GetReference(path).PutBytes("<svg/>", type));
        return sent ? 200 : sent.error().status;
    };
    EXPECT_EQ(upload("Images/a/image", "text/html"), 403);
    EXPECT_EQ(upload("Images/a/image", ""), 403);
    EXPECT_EQ(upload("Images/a/image", "image/svg+xml"), 200);
    // `ElementsAre` demands exactly this list, so it also shows that the two refused uploads left
    // no file.
    EXPECT_THAT(cloud.UploadedFiles(), testing::ElementsAre("Images/a/image"));
}

// The adult's record and the child's are tied by their email address alone, so a change of it has
// to rewrite both, and no other family's.
TEST_F(LocalServicesTest, AnAccountChangeMovesTheFamilyAndStoresNoPassword)
{
    const QString adult = cloud.SignIn("Dana@example.org");
    cloud.Put("Users/child", {{"email", "Dana@example.org"}, {"money", 7}});
    // A form gives most of these characters a meaning: a bare "+" decodes to a space, "&" ends the
    // field and "%" starts an escape. The sign-in with this password below succeeds only if it
    // arrives unchanged.
    const QString password = "nouveau + sûr & 100%";

    // The refused changes come first, so that the child's record can then be seen to be untouched.
    // The teacher's address is taken, hence 409; the other two are malformed, hence 400.
    EXPECT_EQ(Post("account/email", {{"email_user", "teacher@pavira.example"}}, Token()), 409);
    EXPECT_EQ(Post("account/email", {{"email_user", "nonsense"}}, Token()), 400);
    EXPECT_EQ(Post("account/password", {{"password_user", "short"}}, Token()), 400);
    EXPECT_EQ(cloud.Read("Users/child")["email"], "Dana@example.org");

    EXPECT_EQ(Post("account/email", {{"email_user", "dana+new@example.org"}}, Token()), 200);
    EXPECT_EQ(Post("account/password", {{"password_user", password}}, Token()), 200);
    // Compares all the fields at once: the money is kept and nothing has been added.
    EXPECT_EQ(cloud.Read("Users/child").fields, (Fields{{"email", "dana+new@example.org"}, {"money", 7}}));
    EXPECT_EQ(cloud.Read("Users/" + adult)["email"], "dana+new@example.org");
    EXPECT_EQ(cloud.Read("Users/pupil-01")["email"], "teacher@pavira.example");
    // The old password must fail as well, or the change would only have added a second one.
    EXPECT_FALSE(
        Await(FirebaseSetup::auth->Reauthenticate("dana+new@example.org", TestCloud::adultPassword)));
    EXPECT_TRUE(Await(FirebaseSetup::auth->Reauthenticate("dana+new@example.org", password)));

    // Looks through every file below the test's folder for the password's UTF-8 bytes, the form it
    // would have if it were stored as it is.
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_FALSE(Files::Read(files.next())->contains(password.toUtf8()));
}

TEST_F(LocalServicesTest, MailStaysOnTheDeviceAndSaysSo)
{
    // Four Hebrew letters a thousand times make 4000 characters and 8000 bytes of UTF-8, so the
    // mail needs an encoding.
    const QString message = QString("שלום").repeated(1000);
    // The form takes only the deployment's contact address as its recipient; with a free choice it
    // could send mail to anyone. Neither call carries a token, since the form is open without a
    // sign-in.
    EXPECT_EQ(Post("contact", {{"email_destinataire", "victim@example.org"}, {"message", "spam"}}), 400);
    EXPECT_EQ(
        Post("contact", {{"email_destinataire", Deployment::Get().contactAddress}, {"message", message}}),
        202);
    // One mail for two calls: the refused one left nothing.
    ASSERT_EQ(cloud.Outbox().size(), 1);
    // The body starts after the first empty line. The decoder skips the line breaks of the encoded
    // text, so the comparison does not depend on how the mail is folded.
    EXPECT_TRUE(QByteArray::fromBase64(QString(cloud.Outbox()[0]).section("\r\n\r\n", 1).toLatin1()) ==
                message.toUtf8());

    const auto reset = Await(FirebaseSetup::auth->SendPasswordResetEmail("teacher@pavira.example"));
    // An assertion that stops the test, because the next line reads an error that exists only on
    // failure.
    ASSERT_FALSE(reset);
    EXPECT_THAT(reset.error().message.toStdString(), HasSubstr("needs a deployment"));
}

TEST_F(LocalServicesTest, ConvertsDates)
{
    // A failed request becomes an empty document, whose fields read as 0 and "", so it shows as a
    // wrong date and does not crash the test.
    const auto convert = [&](const QString& query) {
        return QJsonDocument::fromJson(
            Await(Http::Get(Url("/converter/?cfg=json&" + query))).value_or({}).body);
    };
    // 5784 is a leap year with two months of Adar, which must be told apart. The same 22 September
    // gives two dates: with `gs=on`, after sunset, the Hebrew day has already changed, and here
    // the year with it. 30 February does not exist and yields 0, no month and 0, hence the two
    // spaces in "0  0".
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
    // Without a date the converter takes today's, so only a lower bound can hold on whatever day
    // the test runs.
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
    // `schema=url` asks for the address alone, so there must be no other key.
    EXPECT_EQ(answer.keys(), QStringList{"url"});
    const auto film = Await(Http::Get(answer["url"].toString()));
    ASSERT_TRUE(film);
    // An MP4 file opens with a box of four bytes of length and then its type, "ftyp", so this
    // tells a film from an error page.
    EXPECT_EQ(film->body.mid(4, 4), "ftyp");

    // The server answers with a redirection, which the client follows, so the body is the film's
    // and not the video server's.
    const auto watched = get("/watch?v=soleil&cli=yt-dlp");
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->body, film->body);
    EXPECT_EQ(watched->Header("Content-Type"), "video/mp4");

    const auto whole = get("/v1/video?url=https://www.youtube.com/watch?v=pluie&cli=youtube-dl");
    ASSERT_TRUE(whole);
    const QJsonObject record = QJsonDocument::fromJson(whole->body).object();
    // Without a schema the whole record comes. Its first format must lead to the same address as
    // the record, for a reader may take either.
    EXPECT_EQ(record.size(), 7);
    EXPECT_EQ(record["_filename"].toString(), "pluie.mp4");
    EXPECT_EQ(record["formats"][0]["url"], record["url"]);

    // Both names of a thumbnail lead to a picture of the same size. They are asked of the main
    // origin and not of the video server.
    for (const char* size : {"maxresdefault", "hqdefault"}) {
        const auto thumbnail = Await(Http::Get(Url(QString("/vi/balle/%1.jpg").arg(size))));
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(QImage::fromData(thumbnail->body).size(), QSize(640, 360));
    }

    // A film or picture that the demo lacks is 404, and so is text that is no link or an id that
    // steps out of its folder. A tool that is missing or not among the known ones is 400.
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
    // Stops here on failure, since the lookup below dereferences the teacher.
    ASSERT_TRUE(teacher);
    const auto classroom = cloud.Read("Classrooms/gan-arc-en-ciel");
    EXPECT_TRUE(classroom["teachers"][teacher->userId].Exists());

    // Asks for the users whose ids the class lists. A student without a user record would make the
    // count fall short of 61.
    const auto members = Await(FirebaseSetup::db->Collection("Users")
                                   .WhereIn(FieldPath::documentId, classroom["students"].ToMap().keys())
                                   .Get());
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 61);
    EXPECT_EQ(members->at(5)["birthday"].ToDateTime().time(), QTime(18, 0));
    // The profile is JSON kept as text in one field, and the picture is encoded text inside that,
    // so both layers must decode.
    const auto info = QJsonDocument::fromJson(members->last()["playerInfo"].ToText().toUtf8());
    EXPECT_TRUE(ImageUtility::BytesStringToTexture2D(info["profile_picture"].toString()));
}

TEST_F(LocalServicesTest, OnlyRequestsThatCarryTheRunsKeyComeIn)
{
    const QString database = "/database/v1/projects/pavira-local/databases/(default)/documents";
    const QString owl = Url("/demo/Images/icon-owl/image");
    const QString video = cloud.services().VideoOrigin();
    const QByteArray key = cloud.services().Key();
    // Must hold before the wrong keys are built from this one by its length.
    ASSERT_EQ(key.size(), 64);
    // The HTTP layer now sends what any other program of the device could.
    ServiceKey::Get().Set({}, {});

    // Covers both servers, and paths that are open without a sign-in as well as those that need a
    // token: the key is asked for before either matters.
    const std::tuple<QByteArray, QString, QByteArray> calls[] = {
        {"POST", Url("/auth/v1/accounts:signUp"), "{not json"},
        {"POST", Url("/auth/v1/accounts:signInWithPassword"),
         R"({"email": "teacher@pavira.example", "password": "pavira-demo"})"},
        {"GET", Url(database + "/Users/pupil-01"), {}},
        {"POST", Url(database + ":runQuery"), "]"},
        {"POST", Url("/api/contact"), "email_destinataire=contact%40pavira.example&message=hi"},
        {"GET", owl, {}},
        {"GET", Url("/converter/?cfg=json"), {}},
        {"GET", video + "/watch?v=soleil&cli=yt-dlp", {}},
        {"GET", video + "/v1/video?url=https://youtu.be/soleil&cli=yt-dlp", {}},
    };
    // No key, one of the right length, one a character short and one a character long. The last
    // two would pass a comparison that stopped at the shorter length, which is why the server
    // compares the sizes first.
    const QByteArray wrongKeys[] = {{}, QByteArray(key.size(), '0'), key.left(key.size() - 1), key + '0'};
    for (const auto& [method, url, body] : calls) {
        for (const QByteArray& given : wrongKeys) {
            HttpHeaders headers{{"Content-Type", "application/json"}};
            // The empty key sends no header at all here, while the second request below sends the
            // parameter with an empty value: absent and empty are both tried.
            if (!given.isEmpty())
                headers.append({ServiceKey::header, given});
            EXPECT_EQ(StatusOf({method, url, headers, body}), 403) << url.toStdString();
            const QString withParameter =
                url + (url.contains('?') ? '&' : '?') + ServiceKey::parameter + '=' + given;
            // Nine calls, four keys and two places for the key make 72 requests, each of them
            // refused.
            EXPECT_EQ(StatusOf({method, withParameter, {}, body}), 403);
        }
    }
    // None of them reached a service, which would have parsed the malformed bodies.
    EXPECT_THAT(cloud.Requests(), testing::IsEmpty());
    // The table holds a well-formed contact message, which would have left a mail here had it come
    // through.
    EXPECT_THAT(cloud.Outbox(), testing::IsEmpty());

    // The key in the header or, as a player or the web engine sends it, in the address.
    EXPECT_EQ(StatusOf({.url = owl, .headers = {{ServiceKey::header, key}}}), 200);
    EXPECT_EQ(StatusOf({.url = owl + "?" + ServiceKey::parameter + "=" + key}), 200);
    // The video server sends the player to the film with the key in its address.
    ServiceKey::Get().Set(key, {video});
    // The HTTP layer has been told of the video origin only, and the film lies on the main one.
    // The second request of the redirection therefore gets in only by the key in its address.
    const auto watched = Await(Http::Get(video + "/watch?v=soleil&cli=yt-dlp"));
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->body.mid(4, 4), "ftyp");

    // Sets up the key for the services' own origins again, in place of the video origin alone;
    // without it the pictures' address below would not be given the key.
    cloud.services().Describe(Deployment::Get());
    const ServiceKey& app = ServiceKey::Get();
    EXPECT_EQ(app.Carried(QUrl(owl)).toString(), owl + "?pavira-key=" + key);
    // The parameter joins the existing query with "&", and "%2F" stays encoded: decoding it would
    // change what the address means.
    EXPECT_EQ(app.Carried(QUrl(video + "/watch?v=a%2Fb")).toString(),
              video + "/watch?v=a%2Fb&pavira-key=" + key);
    // Another port of the same host counts as elsewhere too, since a different program may listen
    // there.
    for (const QString& elsewhere : {"https://example.org/demo/x", "http://127.0.0.1:1/demo/x"})
        EXPECT_EQ(app.Carried(QUrl(elsewhere)).toString(), elsewhere);
    // Nor does it go off the device, whatever the deployment names.
    ServiceKey::Get().Set(key, {"https://identity.example.org", video});
    // This origin has just been named, yet it gets no key because it is not on the loopback. The
    // video origin, named in the same call, does.
    EXPECT_FALSE(app.HeaderFor(QUrl("https://identity.example.org/v1/accounts:signUp")));
    EXPECT_TRUE(app.HeaderFor(QUrl(video + "/watch")));
    cloud.services().Describe(Deployment::Get());
    // The address stays readable in the message and only the key's value is replaced.
    EXPECT_EQ(app.Redacted("Cannot open " + owl + "?pavira-key=" + key),
              "Cannot open " + owl + "?pavira-key=…");

    // After all the requests above, the key must have reached neither the log nor a file.
    EXPECT_EQ(log.Count(QString::fromLatin1(key)), 0);
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_FALSE(Files::Read(files.next())->contains(key));
}

// The server judges a request's head in the order key, length, sign-in, so a case that breaks
// several rules must get the status of the first of them.
TEST_F(LocalServicesTest, ABodyOverTheLimitOrWithoutASignInIsRefusedFromItsHead)
{
    const QByteArray key = cloud.services().Key();
    const QString database = "/database/v1/projects/pavira-local/databases/(default)/documents:commit";
    const QString upload = "/storage/v0/b/pavira-local/o?name=Videos%2Fbig%2Fvideo";
    cloud.SignIn();
    // Each dot of a real token becomes an "x": the length stays, but its parts can no longer be
    // told apart.
    const QByteArray forged = "Bearer " + Token().toLatin1().replace('.', 'x');
    // 99 MiB is within what an upload may hold, so the cases with the key get past the length and
    // fail on the sign-in alone.
    const qint64 large = qint64(99) << 20;
    // 150 MiB without the key is 403 and not 413, because the key comes first. A database body of
    // exactly 4 MiB is allowed and goes on to its 401, while one byte more is 413. An upload may
    // hold 100 MiB and 64 KiB.
    const std::tuple<QString, qint64, bool, QByteArray, QByteArray> cases[] = {
        {database, 150 << 20, true, {}, "413"},
        {database, 150 << 20, false, {}, "403"},
        {database, local::WebServer::maxBodyBytes + 1, true, {}, "413"},
        {database, local::WebServer::maxBodyBytes, true, forged, "401"},
        {upload, local::WebServer::maxUploadBytes + 1, true, {}, "413"},
        {upload, 150 << 20, false, {}, "403"},
        {upload, large, false, {}, "403"},
        {upload, large, true, {}, "401"},
        {upload, large, true, forged, "401"},
    };
    for (const auto& [path, length, withKey, authorization, status] : cases) {
        // A new connection for each case, since the server ends it after the answer.
        RawPeer peer(cloud.services().Origin());
        const QByteArray piece(1 << 20, 'x');
        // The head announces the full length, but only 1000 bytes of the body follow it in the
        // same send, so each refusal meets a body that has begun to arrive.
        ASSERT_TRUE(peer.Say("POST " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                             (withKey ? ServiceKey::header + QByteArray(": ") + key + "\r\n" : "") +
                             (authorization.isEmpty() ? "" : "Authorization: " + authorization + "\r\n") +
                             "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" +
                             QByteArray(1000, 'x')));
        // The app's client, whose sign-in has ended, looks for its 401 only once it has sent its whole body,
        // which may come, and is dropped. Every other refusal comes before the body.
        if (status == "401") {
            // Starts from what is left after those 1000 bytes. A 4 MiB body takes three full
            // pieces and one of 1,047,576 bytes. Each `Say` must succeed, so the server has to
            // keep reading although it has already decided.
            for (qint64 left = length - 1000; left > 0; left -= piece.size())
                ASSERT_TRUE(peer.Say(piece.left(std::min<qint64>(left, piece.size()))));
        }
        // "HTTP/1.1 401" is 12 characters long, so only the status line is searched and not the
        // body.
        EXPECT_THAT(peer.Hear().left(12).toStdString(), HasSubstr(status.toStdString()))
            << path.toStdString();
        EXPECT_TRUE(peer.IsClosed()) << "the connection ends after the answer";
    }
    // Not one of the nine cases may have reached a service.
    EXPECT_THAT(cloud.Requests(), testing::IsEmpty());

    // An upload larger than any other body is taken.
    EXPECT_TRUE(Await(FirebaseSetup::storage->GetReference("Audio/long/audio")
                          .PutBytes(QByteArray(6 << 20, 'a'), "audio/mpeg")));
    // 6 MiB lies above the 4 MiB limit of other bodies and far below that of an upload. Reading
    // the size back shows that nothing was cut off.
    EXPECT_EQ(cloud.ReadFile("Audio/long/audio").size(), 6 << 20);
}

// The slow peers run on a thread of their own while this one sends ordinary requests. The test
// needs both halves: those requests are answered while the slow peers are still connected, and
// each slow peer is put out in the end.
TEST_F(LocalServicesTest, SlowAndIdlePeersHoldUpNoOne)
{
    // On both servers, more of each kind than either has threads: peers that send nothing, that send their
    // head a byte at a time, and that send a whole head and then their body a byte at a time.
    enum Kind { Idle, SlowHead, SlowBody, kinds };
    // If a waiting connection took up a worker, one kind alone would use them all and leave two
    // over, and the ordinary requests below would find none free.
    const int ofEachKind = local::WebServer::Workers() + 2;
    const QByteArray key = cloud.services().Key();
    // The peer is held by pointer because it can be neither copied nor moved, while the vector
    // moves its elements as it grows.
    struct Slow {
        std::unique_ptr<RawPeer> peer;
        Kind kind;
        QByteArray heard;
    };
    std::vector<Slow> peers;
    for (const QString& origin : {cloud.services().Origin(), cloud.services().VideoOrigin()}) {
        for (int kind = 0; kind < kinds; ++kind) {
            for (int count = 0; count < ofEachKind; ++count)
                peers.push_back({std::make_unique<RawPeer>(origin), Kind(kind), {}});
        }
    }
    // Never reaches the empty line that ends a head, so the server cannot start on the request
    // however much of it comes.
    const QByteArray endless = "GET /demo/x HTTP/1.1\r\nX-Padding: " + QByteArray(1000, 'y');
    // At one byte per round of at least 100 ms the announced body would take 100 seconds or more.
    constexpr qint64 bodyBytes = 1000;
    // Carries the key, and its path needs no sign-in, so the head is let in and only the slowness
    // of the body can be refused.
    const QByteArray headOfABody = "POST /api/contact HTTP/1.1\r\n" + QByteArray(ServiceKey::header) + ": " +
                                   key + "\r\nContent-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n";
    // Both are shared between the two threads, which is why they are atomic.
    std::atomic<int> closed = 0;
    std::atomic<bool> theyWait = true;
    std::thread trickle([&] {
        // Bounded: twice the time that the server waits for either.
        const auto end = std::chrono::steady_clock::now() +
                         2 * std::max(local::Doorway::headPatience, local::Doorway::BodyPatience(bodyBytes));
        // Ends when every peer has been closed or the time is up, whichever comes first, so a
        // server that never lets go fails the test and does not hang it.
        for (int index = 0; closed < int(peers.size()) && std::chrono::steady_clock::now() < end; ++index) {
            int count = 0;
            for (Slow& slow : peers) {
                // Takes what has arrived without waiting, so that no peer delays the others. It is
                // also what notices a closed connection, so it comes before the decision to speak.
                slow.heard += slow.peer->Hear(std::chrono::milliseconds(0));
                // Idle peers stay silent for good. A slow head sends its next byte in each round;
                // a slow body sends its whole head in the first round and one byte in each later
                // one.
                const bool says = !slow.peer->IsClosed() && slow.kind != Idle;
                if (says && slow.kind == SlowHead)
                    slow.peer->Say(endless.mid(index, 1));
                else if (says)
                    slow.peer->Say(index == 0 ? headOfABody : "z");
                count += slow.peer->IsClosed() ? 1 : 0;
            }
            closed = count;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // From here on the slow peers no longer count as waiting, be it because all are closed or
        // because the time ran out.
        theyWait = false;
    });

    // One request to each server, since each has connections and workers of its own.
    const auto owl = Await(Http::Get(Url("/demo/Images/icon-owl/image")));
    const auto watched = Await(Http::Get(cloud.services().VideoOrigin() + "/watch?v=soleil&cli=yt-dlp"));
    // Read before the join, after which it would be false in any case.
    const bool servedWhileTheyWait = theyWait;
    // Comes before the expectations: `heard` is written by the other thread without a lock, and a
    // thread that is not joined would end the program when it is destroyed.
    trickle.join();
    EXPECT_TRUE(owl);
    EXPECT_TRUE(watched);
    // They were served while the others were still there, whose time then ran out.
    EXPECT_TRUE(servedWhileTheyWait);
    EXPECT_EQ(closed, int(peers.size()));
    // Only a peer whose head was accepted is sure to be told 408. For the other two kinds the test
    // asks just that they were closed.
    for (const Slow& slow : peers) {
        if (slow.kind == SlowBody) {
            EXPECT_THAT(slow.heard.left(12).toStdString(), HasSubstr("408")) << "a body too slow is told so";
            EXPECT_THAT(slow.heard.toStdString(), HasSubstr(R"("message":"The body came too slowly")"));
        }
    }
}

// A file belongs to the account that first wrote it. One that was there without an owner, as the
// demo's files are, belongs to nobody and cannot be claimed by writing to it.
TEST_F(LocalServicesTest, AFileIsWrittenOnlyByTheAccountThatMadeIt)
{
    // Each of the kind that its folder takes, so that only the owner decides.
    const auto put = [](const QString& path, const QByteArray& bytes) {
        const QString type = path.startsWith("Audio/")    ? "audio/mpeg"
                             : path.startsWith("Images/") ? "image/png"
                                                          : "video/mp4";
        const auto sent = Await(FirebaseSetup::storage->GetReference(path).PutBytes(bytes, type));
        return sent ? 200 : sent.error().status;
    };
    // Put there directly, not by an upload, so no account is recorded as its owner.
    cloud.PutFile("Images/left/image", "by nobody");

    cloud.SignIn("first@example.org");
    EXPECT_EQ(put("Audio/answer/audio", "first"), 200);
    // The owner may replace the file, and this second content is what must survive the attempts of
    // the other account.
    EXPECT_EQ(put("Audio/answer/audio", "first again"), 200);
    EXPECT_EQ(put("Images/left/image", "claimed"), 403);

    cloud.SignIn("second@example.org");
    // A folder name of 300 bytes is more than the 255 a file system commonly takes. In the next
    // path each part is 110 "é", or 220 bytes of UTF-8, which would fit, but the whole comes to
    // 1110 bytes. Both are 400 and not 403, so the name is judged before anything else. The last
    // case shows that the account may write at all.
    const std::pair<QString, int> cases[] = {
        {"Audio/answer/audio", 403},
        {"Images/left/image", 403},
        {"Videos/soleil/video", 403},
        {"Images/icon-owl/image", 403},
        {"Audio/" + QString("a").repeated(300) + "/audio", 400},
        {QString("Audio/%1/%1/%1/%1/%1").arg(QString("é").repeated(110)), 400},
        {"Audio/own/audio", 200},
    };
    for (const auto& [path, status] : cases)
        EXPECT_EQ(put(path, "second"), status) << path.toStdString();

    // The contents are read back, since a refusal sent after the file was overwritten would have
    // the right status too.
    EXPECT_EQ(cloud.ReadFile("Audio/answer/audio"), "first again");
    EXPECT_EQ(cloud.ReadFile("Images/left/image"), "by nobody");
    EXPECT_EQ(cloud.ReadFile("Videos/soleil/video").mid(4, 4), "ftyp");
}

// The two tokens differ here: the refresh token ends with the change, while the ID token given
// before it still opens the database, where the missing document gives 404 and not 401.
TEST_F(LocalServicesTest, APasswordChangeEndsTheRefreshTokensGivenBefore)
{
    cloud.AddAdult();
    // Signs in by a request of its own, to get hold of the refresh token, and without touching the
    // session of the app's client.
    const auto signIn = [&] {
        const auto answer =
            Await(Http::Send({"POST",
                              Url("/auth/v1/accounts:signInWithPassword?key=none"),
                              {{"Content-Type", "application/json"}},
                              QJsonDocument(QJsonObject{{"email", TestCloud::adultEmail},
                                                        {"password", TestCloud::adultPassword}})
                                  .toJson()}));
        return QJsonDocument::fromJson(answer.value_or({}).body).object();
    };
    const auto refresh = [&](const QString& token) {
        return StatusOf({"POST",
                         Url("/auth/v1/token?key=none"),
                         {{"Content-Type", "application/x-www-form-urlencoded"}},
                         Http::FormBody({{"grant_type", "refresh_token"}, {"refresh_token", token}})});
    };
    const QJsonObject before = signIn();
    // Shows that the token worked before, so that the 400 below can only come from the change of
    // password.
    ASSERT_EQ(refresh(before["refreshToken"].toString()), 200);

    EXPECT_EQ(Post("account/password", {{"password_user", "another-password"}}, before["idToken"].toString()),
              200);
    EXPECT_EQ(refresh(before["refreshToken"].toString()), 400);
    // The ID token lasts its hour, as a deployment's does.
    EXPECT_EQ(
        StatusOf({.url = Url("/database/v1/projects/pavira-local/databases/(default)/documents/Users/x"),
                  .headers = {{"Authorization", "Bearer " + before["idToken"].toString().toLatin1()}}}),
        404);

    EXPECT_TRUE(
        Await(FirebaseSetup::auth->SignInWithEmailAndPassword(TestCloud::adultEmail, "another-password")));
    // With its ID token expired, the client has to use its refresh token. That one was given after
    // the change and must still work.
    cloud.services().accounts().ExpireIdTokens();
    EXPECT_TRUE(Await(FirebaseSetup::auth->IdToken()));
}

// Three limits in turn: the length of a message, the number of mails to the contact address that
// wait in the outbox, and the number of messages in a window of time. The order matters, since
// each accepted message counts towards the last.
TEST_F(LocalServicesTest, TheContactFormTakesSoMuchAndNoMore)
{
    const auto send = [&](const QString& message) {
        return Post("contact",
                    {{"email_destinataire", Deployment::Get().contactAddress}, {"message", message}});
    };
    // One character over the longest message. The refusal does not use up one of the window's
    // messages, as the count at the end shows.
    EXPECT_EQ(send(QString("x").repeated(local::RestApi::longestMessage + 1)), 413);

    // The outbox keeps the mails of earlier runs that have not left yet; the app's own, to adults, do not
    // count against the form.
    const QString outbox = Mailer::OutboxFolder();
    // The names depend on the count alone, so a second call overwrites the files of the first and
    // the outbox does not grow beyond its limit.
    const auto fill = [&](const QString& to) {
        for (int count = 0; count < local::RestApi::outboxSize; ++count) {
            ASSERT_TRUE(Files::Write(outbox + QString("/earlier-%1.eml").arg(count),
                                     "From: pavira@localhost\r\nTo: " + to.toUtf8() + "\r\n\r\nunsent"));
        }
    };
    fill("teacher@school.example");
    // Accepted with an outbox full of mails to others, and the first of the messages that count
    // for the window.
    EXPECT_EQ(send("hello"), 202);
    fill(Deployment::Get().contactAddress);
    // The same number of files, now addressed to the contact address, fills the form's share.
    EXPECT_EQ(send("hello"), 507);
    // Makes room again; otherwise the loop below would meet the full outbox and never reach the
    // limit of the window.
    for (int count = 0; count < local::RestApi::outboxSize; ++count)
        QFile::remove(outbox + QString("/earlier-%1.eml").arg(count));

    // Starts at 1 because one message has been accepted already. After the loop the window is used
    // up, and the next message gets 429.
    for (int count = 1; count < local::RestApi::messagesPerWindow; ++count)
        EXPECT_EQ(send("hello"), 202);
    EXPECT_EQ(send("hello"), 429);
    // As many mails as messages accepted: those refused with 413, 507 and 429 left none.
    EXPECT_EQ(cloud.Outbox().size(), local::RestApi::messagesPerWindow);
}

TEST_F(LocalServicesTest, AValueMustHoldWhatItsKindSays)
{
    // In the adult's own record, which the adult may write.
    const QString record = "Users/" + cloud.SignIn();
    const QString root = "projects/pavira-local/databases/(default)/documents";
    // Adds the adult's email and type to every write, because an update without a mask replaces
    // the whole document and would otherwise drop them.
    const auto commit = [&](QJsonObject fields) {
        fields.insert("email", QJsonObject{{"stringValue", TestCloud::adultEmail}});
        fields.insert("type", QJsonObject{{"stringValue", "parent"}});
        const QJsonObject write{{"update", QJsonObject{{"name", root + '/' + record}, {"fields", fields}}}};
        return StatusOf(
            {"POST",
             Url("/database/v1/" + root + ":commit"),
             {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + Token().toLatin1()}},
             QJsonDocument(QJsonObject{{"writes", QJsonArray{write}}}).toJson()});
    };
    const auto value = [](const QString& kind, const QJsonValue& content) {
        return QJsonObject{{kind, content}};
    };
    // An integer inside 25 maps, more than the 20 levels that may nest. The value at the core is
    // valid, so the depth alone is at fault.
    QJsonValue deep = value("integerValue", "1");
    for (int depth = 0; depth < 25; ++depth)
        deep = value("mapValue", QJsonObject{{"fields", QJsonObject{{"a", deep}}}});

    // The first case must pass as a whole: an integer as text, microseconds in a timestamp, a
    // list, a map without fields and a null. Each later case breaks one rule, such as a number
    // where a string belongs, two kinds in one value or a kind that does not exist.
    const std::pair<QJsonObject, int> cases[] = {
        {{{"point", value("integerValue", "12")},
          {"at", value("timestampValue", "2026-03-15T08:30:00.123456Z")},
          {"list", value("arrayValue", QJsonObject{{"values", QJsonArray{value("doubleValue", 1.5)}}})},
          {"empty", value("mapValue", QJsonObject())},
          {"none", value("nullValue", QJsonValue::Null)}},
         200},
        {{{"point", value("integerValue", "lots")}}, 400},
        {{{"point", value("integerValue", QJsonObject())}}, 400},
        {{{"point", value("stringValue", 12)}}, 400},
        {{{"at", value("timestampValue", "yesterday")}}, 400},
        {{{"map", value("mapValue", "none")}}, 400},
        {{{"list", value("arrayValue", QJsonObject{{"values", "none"}})}}, 400},
        {{{"point", QJsonObject{{"integerValue", "1"}, {"stringValue", "1"}}}}, 400},
        {{{"point", value("secretValue", "1")}}, 400},
        {{{"deep", deep}}, 400},
    };
    for (const auto& [fields, status] : cases)
        EXPECT_EQ(commit(fields), status) << QJsonDocument(fields).toJson().toStdString();
    // Still the 12 of the first case, and a number although it was sent as text: the nine refused
    // writes have stored nothing.
    EXPECT_EQ(cloud.Read(record)["point"], 12);
}

using DemoSeeding = PlatformTest;

// Each start compares the demo's files with those of the start before and carries over only what
// was edited, field by field, so that changes made by the app in the meantime stay.
TEST_F(DemoSeeding, AnEditOfTheFilesKeepsWhatTheAppHasWritten)
{
    // Writes the demo's files anew and starts on the same services folder each time, which is what
    // makes the later starts restarts of the first.
    const auto start = [&](const QByteArray& documents) {
        EXPECT_TRUE(Files::Write(folder.filePath("demo/accounts.json"), "[]"));
        EXPECT_TRUE(Files::Write(folder.filePath("demo/documents/all.json"), documents));
        return LocalServices::Start(
            {.folder = folder.filePath("services"), .demoFolder = folder.filePath("demo")});
    };
    {
        // The block ends the first services before the next start takes up their folder.
        const auto first = start(R"({"C/a": {"name": "old", "stale": 1, "money": 5, "students": {"x": 1}},
                                     "C/withdrawn": {}, "C/deleted": {"n": 1}})");
        // Stands for the app at work: it changes the money, and in the students' map takes out "x"
        // and adds "joined". The name and "stale" stay as seeded.
        auto& documents = (*first)->documents();
        documents.Put("C/a",
                      {{"name", "old"}, {"stale", 1}, {"money", 9}, {"students", Fields{{"joined", 1}}}});
        documents.Remove("C/deleted");
    }

    // The line break puts the missing value on the second line, which the message must name. This
    // failed start lies between the two others, so the last result also shows that it spoilt
    // nothing.
    const auto broken = start("{\n\"C/a\": }");
    ASSERT_FALSE(broken);
    EXPECT_THAT(broken.error().message.toStdString(), HasSubstr("all.json, line 2"));

    const auto second = start(R"({"C/a": {"name": "new", "money": 5, "students": {"x": 1, "y": 1}},
                                  "C/deleted": {"n": 2}})");
    const QuerySnapshot left = (*second)->documents().List("C");
    // "C/withdrawn" left the files and so is gone. "C/deleted" was removed by the app and does not
    // return, although its text in the files has changed.
    ASSERT_EQ(left.size(), 1);
    // "name" changed in the files, so the new one is taken, and "stale" left them, so it goes.
    // "money" is 5 in both editions, so the app's 9 stays. Within "students", "y" is new and is
    // added, while "x" is not new and stays removed.
    EXPECT_EQ(left[0].fields,
              (Fields{{"name", "new"}, {"money", 9}, {"students", Fields{{"joined", 1}, {"y", 1}}}}));
}

// The address of a picture holds the port, which may differ from one start to the next, so the
// stored documents must be brought in line each time.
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

    // Declared outside the blocks, because it is compared with the origins of later starts.
    QString origin;
    {
        // Ends with its block, which frees the port for the next start.
        const auto first = start();
        origin = first->Origin();
        EXPECT_EQ(pictureOf(*first), origin + "/demo/Images/art-owl/image");
    }
    {
        const auto again = start();
        // The port of the last run is asked for again and is free, so the addresses stay the same.
        EXPECT_EQ(again->Origin(), origin);
        EXPECT_EQ(pictureOf(*again), origin + "/demo/Images/art-owl/image");
    }

    // Another program has taken the port in the meantime.
    QTcpServer other;
    // Must succeed, or the next start would simply get the old port back and the case would not
    // arise.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, QUrl(origin).port()));
    const auto elsewhere = start();
    EXPECT_NE(elsewhere->Origin(), origin);
    // The stored address has followed the new port; kept as it was, it would lead to the other
    // program.
    EXPECT_EQ(pictureOf(*elsewhere), elsewhere->Origin() + "/demo/Images/art-owl/image");
}

} // namespace
