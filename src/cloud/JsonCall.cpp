/*
 * Builds JSON requests and turns each answer into a JSON value or an `Error`, so that callers need
 * not parse bodies.
 */
#include "cloud/JsonCall.h"

#include <QJsonDocument>

HttpRequest JsonCall::Get(const QString& url)
{
    return {.url = url, .timeout = timeLimit};
}

HttpRequest JsonCall::Post(const QString& url, const QJsonObject& body)
{
    return {.method = "POST",
            .url = url,
            .headers = {{"Content-Type", "application/json"}},
            .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
            .timeout = timeLimit};
}

Task<QJsonValue> JsonCall::Send(HttpRequest request)
{
    const auto answer = co_await Http::Send(std::move(request));
    if (!answer) {
        // Only the message is replaced; kind and status stay for `IsTransient` and for callers
        // that look for a 401. Without a message in the body, the original one remains.
        Error error = answer.error();
        // A query's refusal comes as the one element of an array.
        const auto said = QJsonDocument::fromJson(error.body);
        const QJsonValue refusal = said.isArray() ? said[0]["error"] : said["error"];
        error.message = refusal["message"].toString(error.message).simplified();
        co_return error;
    }

    const auto json = QJsonDocument::fromJson(answer->body);
    if (json.isNull())
        co_return Error{"The answer is not JSON", Error::Kind::Connection};
    co_return json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object());
}

bool JsonCall::IsTransient(const Error& error)
{
    // 408 is a timeout and 429 means too many requests. An answer that is not JSON counts too, as
    // `Send` reports it as `Connection`.
    return error.kind == Error::Kind::Connection || error.status >= 500 || error.status == 408 ||
           error.status == 429;
}
