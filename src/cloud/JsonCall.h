#pragma once

#include "platform/Http.h"

#include <QJsonArray>
#include <QJsonObject>

/// The form that the three protocols share: JSON in, JSON out, and {"error": {"message"}} for a refusal.
namespace JsonCall {

constexpr double timeLimit = 20;

HttpRequest Get(const QString& url);
HttpRequest Post(const QString& url, const QJsonObject& body);
/// A refusal's message is the server's own. An answer that is not JSON, such as a captive portal's page, is a
/// `Connection` error.
Task<QJsonValue> Send(HttpRequest request);
/// Whether the same request may succeed later.
bool IsTransient(const Error& error);

} // namespace JsonCall
