#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QStringList>

/// One day by both calendars. The fields are named as in the conversion service's answer.
struct DateObject {
    /// The Hebrew fields stay empty until an answer is read.
    explicit DateObject(const QDateTime& date);

    /// Overwrites the fields that the answer has, and keeps the others.
    Result<> Read(const QByteArray& json);
    /// "6 Tevet 5787"; empty while the Hebrew date is unknown.
    QString FormatDate() const;

    int gy;
    int gm;
    int gd;
    int hy = 0;
    QString hm;
    int hd = 0;
    QString hebrew;
    QStringList events;
    QString day; ///< The weekday, in the current culture.
};
