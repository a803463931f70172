/*
 * Fetches an address and parses the body as JSON, reporting request and parse failures as errors.
 */
#include "video_resolution/WebRequest.h"

#include "platform/Http.h"

#include <QJsonDocument>

Task<QJsonValue> WebRequest::GetJsonAsync(QString requestUrl)
{
    const auto response = co_await Http::Get(requestUrl);
    if (!response) {
        Error error = response.error();
        if (error.kind == Error::Kind::HttpStatus)
            error.message += "\nResponseError:" + QString::fromUtf8(error.body);
        co_return error;
    }

    QJsonParseError parsing;
    const auto json = QJsonDocument::fromJson(response->body, &parsing);
    if (json.isNull())
        co_return Error{"The answer is not JSON: " + parsing.errorString(), Error::Kind::DataProcessing};
    // A QJsonDocument that is not null has an array or an object at its root, so these two cases
    // cover it.
    co_return json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object());
}
