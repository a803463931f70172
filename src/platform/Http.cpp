/*
 * Sends web requests as coroutines. `Send` starts the reply through `Open`, waits for it to
 * finish, and lets `FailureOf` and `CutShort` judge it before anything counts as received. With
 * `saveTo` set, the body goes to that file and the response's own body stays empty. The kind of an
 * `Error` tells a refusing status from a broken connection and from a file that could not be
 * written.
 */
#include "platform/Http.h"

#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/ServiceKey.h"
#include "platform/Wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace {

constexpr int stallLimitMs = 60'000;

QNetworkReply* Open(const HttpRequest& request)
{
    QNetworkRequest outgoing{QUrl(request.url)};
    // Limits the time without any progress, whereas the request's own `timeout` limits the whole
    // exchange.
    outgoing.setTransferTimeout(stallLimitMs);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    if (const auto key = ServiceKey::Get().HeaderFor(outgoing.url()))
        outgoing.setRawHeader(ServiceKey::header, *key);

    auto& network = Platform::Get().Service<QNetworkAccessManager>();
    if (request.method == "GET")
        return network.get(outgoing);
    return network.sendCustomRequest(outgoing, request.method, request.body);
}

int StatusOf(const QNetworkReply* reply)
{
    // Gives 0 when no answer came, so `FailureOf` goes on to the connection's own error.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<Error> FailureOf(QNetworkReply* reply)
{
    // Checked first because Qt also reports an error for statuses such as 404, and the status and
    // body would be lost. An aborted reply is closed and cannot be read.
    if (const int status = StatusOf(reply); status >= 300) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return Error{QString("HTTP/1.1 %1 %2").arg(status).arg(reason).trimmed(), Error::Kind::HttpStatus,
                     status, reply->isOpen() ? reply->readAll() : QByteArray()};
    }
    // Both time limits end in an abort, which Qt reports as a cancelled operation.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return Error{"Request timeout", Error::Kind::Connection};
    if (reply->error() != QNetworkReply::NoError)
        return Error{reply->errorString().remove(reply->url().toString()), Error::Kind::Connection};
    return std::nullopt;
}

/// A connection that closes early can pass for the end of its answer: what came is held against what was
/// announced.
std::optional<Error> CutShort(const QNetworkReply* reply, qint64 received)
{
    bool announced = false;
    const qint64 expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    // Qt unpacks compressed bodies, so their size cannot be compared with the announced one. An
    // answer to HEAD announces a length but brings no body.
    if (!announced || reply->hasRawHeader("Content-Encoding") || received >= expected ||
        reply->operation() == QNetworkAccessManager::HeadOperation)
        return std::nullopt;
    return Error{QString("The answer was cut short: %1 of %2 bytes came").arg(received).arg(expected),
                 Error::Kind::Connection};
}

} // namespace

QByteArray HttpResponse::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Task<HttpResponse> Http::Send(HttpRequest request)
{
    // Addresses come from content, and Qt would as gladly read a "file:" one.
    if (const QString scheme = QUrl(request.url).scheme(); scheme != "http" && scheme != "https")
        co_return Error{"Not a web address", Error::Kind::Connection};

    // Without `saveTo` the file is never opened, and `isOpen` tells the two modes apart from here
    // on. Leaving before `commit` discards what was written and keeps the old file.
    QSaveFile file(request.saveTo);
    const auto cannotWrite = [&] {
        return Error{"Cannot write " + request.saveTo + ": " + file.errorString(),
                     Error::Kind::DataProcessing};
    };
    if (!request.saveTo.isEmpty() && !file.open(QIODevice::WriteOnly))
        co_return cannotWrite();

    const BackgroundWork busy;
    const QPointer reply = Open(request);
    // Runs on every way out, including a cancelled task whose coroutine is destroyed while
    // waiting.
    const auto release = qScopeGuard([reply] {
        if (!reply)
            return;
        reply->abort();
        reply->deleteLater();
    });

    // Ties the connections below to this coroutine, whose locals their handlers use. Being
    // declared after `release`, it goes first, so the abort there reaches none of them.
    const QObject listener;
    if (request.timeout > 0)
        QTimer::singleShot(qRound(request.timeout * 1000), reply, &QNetworkReply::abort);
    if (request.onProgress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, &listener,
                         [report = request.onProgress](qint64 received, qint64 total) {
                             // Qt gives -1 when the length is unknown; no share can be reported
                             // then.
                             if (total > 0)
                                 report(double(received) / double(total));
                         });
    }
    if (file.isOpen()) {
        QObject::connect(reply, &QNetworkReply::readyRead, &listener, [&] {
            // Writing as data arrives keeps a large download out of memory. The body of a failed
            // answer stays in the reply, where `FailureOf` reads it.
            if (StatusOf(reply) < 300)
                file.write(reply->readAll());
        });
    }

    if (const auto finished = co_await WaitForSignal(reply.data(), &QNetworkReply::finished); !finished)
        co_return finished.error();
    if (const auto failure = FailureOf(reply))
        co_return *failure;
    QByteArray body = reply->readAll();
    // Writes the remainder that `readyRead` left, and empties `body` for the response.
    if (file.isOpen() && file.write(std::exchange(body, {})) < 0)
        co_return cannotWrite();
    // Comes before the commit, so a download cut short does not replace an earlier file.
    if (const auto cut = CutShort(reply, file.isOpen() ? file.pos() : body.size()))
        co_return *cut;
    if (file.isOpen() && (!file.flush() || !file.commit()))
        co_return cannotWrite();
    co_return HttpResponse{StatusOf(reply), reply->rawHeaderPairs(), std::move(body)};
}

Task<HttpResponse> Http::Get(QString url, double timeout)
{
    return Send({.url = std::move(url), .timeout = timeout});
}

QString Http::EscapeQueryValue(const QString& value)
{
    // Spaces are left out of the encoding and then turned into plus signs. A real plus is already
    // "%2B" by then: "a b+c" becomes "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value, " ")).replace(' ', '+');
}

QByteArray Http::FormBody(const QList<std::pair<QString, QString>>& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << EscapeQueryValue(name) + '=' + EscapeQueryValue(value);
    return pairs.join('&').toLatin1();
}
