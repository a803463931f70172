/*
 * Starts from a civil date and lays the conversion service's JSON answer over it, so the civil
 * fields are usable before any answer, while the Hebrew ones need it.
 */
#include "accounts/dates/DateObject.h"

#include <QJsonDocument>
#include <QLocale>

DateObject::DateObject(const QDateTime& date)
    : gy(date.date().year()), gm(date.date().month()), gd(date.date().day()),
      day(QLocale().toString(date, u"dddd"))
{
}

Result<> DateObject::Read(const QByteArray& json)
{
    const auto answer = QJsonDocument::fromJson(json);
    if (!answer.isObject())
        return Error{"The converted date is not a JSON object"};

    // Each default is the field's present value, so a missing key or one of the wrong type changes
    // nothing.
    gy = answer["gy"].toInt(gy);
    gm = answer["gm"].toInt(gm);
    gd = answer["gd"].toInt(gd);
    hy = answer["hy"].toInt(hy);
    hm = answer["hm"].toString(hm);
    hd = answer["hd"].toInt(hd);
    hebrew = answer["hebrew"].toString(hebrew);
    if (answer["events"].isArray())
        events = answer["events"].toVariant().toStringList();
    return {};
}

QString DateObject::FormatDate() const
{
    if (hd <= 0 || hm.isEmpty() || hy <= 0)
        return {};
    return QString::number(hd) + ' ' + hm + ' ' + QString::number(hy);
}
