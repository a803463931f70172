#include "FuzzTarget.h"

#include "local_services/LocalServices.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace local;

namespace {

/// The services with the demo content, and an adult's ID token.
std::pair<LocalServices*, QByteArray> Services()
{
    static const auto services = [] {
        static QTemporaryDir folder;
        const QString demo = QCoreApplication::applicationDirPath() + "/demo";
        auto started =
            LocalServices::Start({folder.filePath("services"), folder.filePath("outbox"), demo, true});
        if (!started)
            qFatal("%s", qPrintable(started.error().message));
        const QJsonObject account{{"email", "fuzz@example.org"}, {"password", "a long password"}};
        const auto signedUp = (*started)->Answer({"POST",
                                                  "/auth/v1/accounts:signUp",
                                                  {},
                                                  "application/json",
                                                  {},
                                                  QJsonDocument(account).toJson()});
        if (!signedUp)
            qFatal("%s", qPrintable(signedUp.error().message));
        const QByteArray token = QJsonDocument::fromJson(signedUp->body)["idToken"].toString().toUtf8();
        return std::pair{new std::shared_ptr<LocalServices>(*started), token};
    }();
    return {services.first->get(), services.second};
}

} // namespace

// The input is a request: "METHOD /path?query", the token (or "adult" for a valid one), the content type and
// the body, on lines of their own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Device();
    const auto [services, adultToken] = Services();
    const QByteArray request = fuzz::Bytes(data, size);
    const QList<QByteArray> head = request.split('\n').mid(0, 3);
    const QByteArray line = head.value(0);
    const QUrl target("http://127.0.0.1" + QString::fromUtf8(line.mid(line.indexOf(' ') + 1)));
    const QByteArray token = head.value(1) == "adult" ? adultToken : head.value(1);

    qsizetype bodyStart = 0;
    for (int lines = 0; lines < 3 && bodyStart >= 0; ++lines)
        bodyStart = request.indexOf('\n', bodyStart) + (bodyStart >= 0 ? 1 : 0);
    Call call{.method = line.left(line.indexOf(' ')),
              .path = target.path(QUrl::FullyDecoded),
              .query = QUrlQuery(target.query(QUrl::FullyEncoded)),
              .contentType = head.value(2),
              .token = token,
              .body = bodyStart > 0 ? request.mid(bodyStart) : QByteArray()};
    // The web server turns what a handler throws into a 500, as it does an error.
    try {
        if (const auto reply = services->Answer(std::move(call)))
            FUZZ_EXPECT(reply->status >= 200 && reply->status < 600);
        else
            FUZZ_EXPECT(!reply.error().message.isEmpty());
    } catch (const std::exception&) {
    }
    return 0;
}
