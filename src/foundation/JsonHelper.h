/*
 * Unwraps a JSON object's `Items` array into a typed list.
 */
#pragma once

#include "platform/Result.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace JsonHelper {

/// The elements of {"Items":[...]}, each read by `T::FromJson(QJsonObject)`.
template <class T>
Result<QList<T>> FromJson(const QString& json)
{
    QJsonParseError problem;
    const auto document = QJsonDocument::fromJson(json.toUtf8(), &problem);
    // A top-level array parses without a problem to report, hence the separate reason.
    if (!document.isObject()) {
        const QString reason = document.isNull() ? problem.errorString() : "not an object";
        return Error{"JSON parse error: " + reason, Error::Kind::DataProcessing};
    }
    QList<T> items;
    // A missing `Items` reads as an empty array, giving an empty list and no error.
    for (const auto& element : document["Items"].toArray())
        items << T::FromJson(element.toObject());
    return items;
}

} // namespace JsonHelper
