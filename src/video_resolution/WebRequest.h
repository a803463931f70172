#pragma once

#include "platform/Task.h"

#include <QJsonArray>
#include <QJsonObject>

/// Fetches JSON answers. A record is a type with a `Fields` function, as in YoutubeRecords.h.
namespace WebRequest {

/// After an HTTP error status, the message ends in "ResponseError:" and the body.
Task<QJsonValue> GetJsonAsync(QString requestUrl);

/// Keys that the record lacks are ignored, and a field whose key is missing stays empty.
template <class T>
void ReadField(const QJsonValue& json, T& field)
{
    if constexpr (std::is_same_v<T, QString>) {
        field = json.toString();
    } else if constexpr (requires { field.has_value(); }) {
        if (json.isDouble())
            field = json.toVariant().value<typename T::value_type>();
    } else if constexpr (requires { field.emplace_back(); }) {
        for (const auto& element : json.toArray())
            ReadField(element, field.emplace_back());
    } else {
        field.Fields([&json](const char* key, auto& member) { ReadField(json[key], member); });
    }
}

template <class T>
Task<T> AsRecord(Task<QJsonValue> answer)
{
    const auto json = co_await answer;
    if (!json)
        co_return json.error();
    if (!json->isObject())
        co_return Error{"The answer is not a JSON object", Error::Kind::DataProcessing};
    T record;
    ReadField(*json, record);
    co_return record;
}

template <class T>
Task<T> GetAsync(QString requestUrl)
{
    return AsRecord<T>(GetJsonAsync(std::move(requestUrl)));
}

} // namespace WebRequest
