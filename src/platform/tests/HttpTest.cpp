/*
 * Sends requests to a local test server and checks answers, errors, downloads and cancelling. Two
 * kinds of bad peer are at hand: a path that breaks off in the middle of a body, and a socket that
 * takes connections but never answers.
 */
#include "platform/Http.h"
#include "platform/Files.h"
#include "support/PlatformTest.h"
#include "support/TestServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

struct HttpTest : PlatformTest {
    HttpTest()
    {
        server.Put("/echo", [](const auto& request, auto& response) {
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.set_content(request.body, "text/plain");
        });
        server.Get("/refused", [](const auto&, auto& response) {
            response.status = 403;
            response.set_content("why", "text/plain");
        });
        // Announces 100 bytes but delivers 4: the second call comes with offset 4 and returns
        // false, which breaks the transfer off.
        server.Get("/cut", [](const auto&, auto& response) {
            response.set_content_provider(100, "text/plain", [](size_t offset, size_t, auto& sink) {
                return offset == 0 && sink.write("half", 4);
            });
        });
        // The system completes connections to a listening socket by itself, so a client gets
        // through and then waits in vain.
        silent.listen(QHostAddress::LocalHost);
    }

    QString SilentUrl() const { return "http://127.0.0.1:" + QString::number(silent.serverPort()); }

    TestServer server;
    QTcpServer silent;
};

TEST_F(HttpTest, SendsAndReceivesHeadersAndBodies)
{
    const auto answer = Await(Http::Send({.method = "PUT",
                                          .url = server.Url("/echo"),
                                          .headers = {{"X-Sent", "1"}, {"Content-Type", "text/plain"}},
                                          .body = Http::FormBody({{"a b", "é&+"}, {"c", ""}})}));
    ASSERT_TRUE(answer);
    // The header was set as "X-Seen", so the lookup must ignore case.
    EXPECT_EQ(answer->Header("x-seen"), "1");
    // A space becomes a plus, é becomes its two UTF-8 bytes, a literal & and + are escaped, and an
    // empty value keeps its equals sign.
    EXPECT_EQ(answer->body, "a+b=%C3%A9%26%2B&c=");
}

TEST_F(HttpTest, FailuresHaveTheirClassLeaveNoFileAndHideTheAddress)
{
    const QString file = folder.filePath("download");
    // In order: a refusal by status, a body cut short, a timeout, a port where no server is
    // expected, a scheme that is not HTTP, and a target path whose folder does not exist. Just the
    // first and the last are not connection errors.
    const std::pair<HttpRequest, Error::Kind> cases[] = {
        {{.url = server.Url("/refused?token=secret"), .saveTo = file}, Error::Kind::HttpStatus},
        {{.url = server.Url("/cut?token=secret"), .saveTo = file}, Error::Kind::Connection},
        {{.url = SilentUrl(), .timeout = 0.1, .saveTo = file}, Error::Kind::Connection},
        {{.url = "http://127.0.0.1:1/?token=secret"}, Error::Kind::Connection},
        {{.url = "file:///etc/passwd"}, Error::Kind::Connection},
        {{.url = server.Url("/refused"), .saveTo = file + "/no/folder"}, Error::Kind::DataProcessing},
    };
    for (const auto& [request, kind] : cases) {
        SCOPED_TRACE(request.url.toStdString());
        const auto answer = Await(Http::Send(request));
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().kind, kind);
        EXPECT_FALSE(answer.error().message.contains("secret"));
        // Matters most for the cut body, of which four bytes had been sent, and for the refusal,
        // whose body must not pass for the download.
        EXPECT_FALSE(QFile::exists(file));
    }

    const auto refused = Await(Http::Get(server.Url("/refused")));
    // With no target file, the error itself carries the status and the body of the refusal.
    EXPECT_EQ(refused.error().status, 403);
    EXPECT_EQ(refused.error().body, "why");
}

TEST_F(HttpTest, WritesABodyToAFile)
{
    const QString file = folder.filePath("download");
    const QByteArray body(300'000, 'x');
    ASSERT_TRUE(Await(Http::Send({.method = "PUT",
                                  .url = server.Url("/echo"),
                                  .headers = {{"Content-Type", "text/plain"}},
                                  .body = body,
                                  .saveTo = file})));
    // Compared inside EXPECT_TRUE, so a mismatch does not print 300,000 bytes.
    EXPECT_TRUE(Files::Read(file).value_or({}) == body);
}

TEST_F(HttpTest, CancellingTheTaskHangsUp)
{
    auto task = Http::Get(SilentUrl());
    ASSERT_TRUE(WaitFor([&] { return silent.hasPendingConnections(); }));
    const auto* peer = silent.nextPendingConnection();
    // Once bytes of the request have arrived, the exchange is surely under way, so the cancel
    // below hits a running request and not one yet to start.
    ASSERT_TRUE(WaitFor([&] { return peer->bytesAvailable() > 0; }));
    task.Cancel();
    // The hang-up is observed from the server's side, which proves that the connection itself was
    // closed and not just the task.
    EXPECT_TRUE(WaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

} // namespace
