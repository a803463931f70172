#pragma once

#include "platform/Result.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace local {

/// A request to one of the services, free of the web server's types.
struct Call {
    QByteArray method;
    QString path; ///< Decoded, and relative to the service.
    QUrlQuery query;
    QByteArray contentType;
    QByteArray token; ///< What follows the scheme in the Authorization header.
    QByteArray body;

    QJsonValue Json() const { return QJsonDocument::fromJson(body).object(); }
    QString Parameter(const QString& name) const { return query.queryItemValue(name, QUrl::FullyDecoded); }
    QString FormField(const QString& name) const
    {
        return QUrlQuery(QString::fromUtf8(body).replace('+', "%20"))
            .queryItemValue(name, QUrl::FullyDecoded);
    }
};

struct Reply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QByteArray location; ///< Where a redirection sends the client.

    static Reply Json(const QJsonObject& object, int status = 200)
    {
        return Of(QJsonDocument(object), status);
    }
    static Reply JsonArray(const QJsonArray& array) { return Of(QJsonDocument(array), 200); }

private:
    static Reply Of(const QJsonDocument& json, int status)
    {
        return {status, "application/json; charset=utf-8", json.toJson(QJsonDocument::Compact)};
    }
};

/// The error with which a service turns a call down.
inline Error Refusal(int status, const QString& message)
{
    return {message, Error::Kind::HttpStatus, status};
}

inline Error NoSuchEndpoint()
{
    return Refusal(404, "No such endpoint");
}

} // namespace local
