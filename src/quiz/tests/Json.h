#pragma once

#include "cloud/firestore/DocumentSnapshot.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

/// A document written as the members of a JSON object.
inline DocumentSnapshot Json(const QString& members)
{
    const auto document = QJsonDocument::fromJson(("{" + members + "}").toUtf8());
    if (!document.isObject())
        throw std::invalid_argument("Not JSON: " + members.toStdString());
    return {"id", FieldValue::FromJson(document.object()).ToMap()};
}
