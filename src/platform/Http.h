#pragma once

#include "platform/Task.h"

#include <QList>
#include <QString>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    HttpHeaders headers;
    QByteArray body;
    /// Wall seconds for the whole exchange. With 0, only a minute without any progress ends it.
    double timeout = 0;
    /// When set, the body goes to this file, which appears only once it is whole.
    QString saveTo;
    /// Called with the share of the answer received, 0 to 1.
    std::function<void(double)> onProgress;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;

    QByteArray Header(const QByteArray& name) const;
};

namespace Http {

/// Completes for a 2xx answer. Otherwise the error's kind is `HttpStatus` (with the status and the body),
/// `Connection` (no answer, a time-out, a body cut short) or `DataProcessing` (the file could not be
/// written). No error text holds the address, which may carry a token. Cancelling the task aborts the
/// request.
Task<HttpResponse> Send(HttpRequest request);
Task<HttpResponse> Get(QString url, double timeout = 0);

/// Escapes a query value; a blank becomes "+".
QString EscapeQueryValue(const QString& value);
/// An application/x-www-form-urlencoded body.
QByteArray FormBody(const QList<std::pair<QString, QString>>& fields);

} // namespace Http
