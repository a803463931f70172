#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QList>

struct Mail {
    struct Attachment {
        QString fileName;
        QByteArray type; ///< "text/csv"
        QByteArray content;
    };

    QString to;
    QString subject;
    QString body;
    QList<Attachment> attachments;
    bool isHtml = false;

    /// The message as it travels. Fails when an address is not one plain address. No text can add a header.
    Result<QByteArray> Encode(const QString& from, const QDateTime& date) const;
};
