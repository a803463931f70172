/*
 * Turns a date text into a UTC moment, trying the ISO form first and then the French one. Both
 * readers check the shape with a pattern and then the values with Qt's date and time types, and
 * give nothing if either fails. Read then stretches an end that names only a day.
 */
#include "news/banners/AnnouncementDates.h"

#include "foundation/Extension.h"

#include <QRegularExpression>

namespace AnnouncementDates {

namespace {

QDateTime AsUtc(const QDate& date, const QTime& time)
{
    return {date, time, Qt::UTC};
}

std::optional<QDateTime> ReadIso(const QString& text)
{
    // Group 1 is the day, 2 the clock, 3 the offset, which can only follow a clock.
    static const QRegularExpression iso(
        R"(^(\d{4}-\d{2}-\d{2})(?:[T ](\d{2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?)\s*(Z|[+-]\d{2}:?\d{2})?)?$)");
    const auto match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern lets "2026-02-30" through; the calendar check stops it.
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    // QDateTime takes a null time with a valid date as midnight.
    if (!match.hasCaptured(2))
        return AsUtc(date, {});
    QString clock = match.captured(2);
    clock.replace(',', '.');
    const QTime time = QTime::fromString(clock, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    if (!match.hasCaptured(3))
        return AsUtc(date, time);
    // With an offset the moment is known: say it in UTC like the rest.
    const auto moment = QDateTime::fromString(date.toString(Qt::ISODate) + 'T' + clock + match.captured(3),
                                              Qt::ISODateWithMs);
    // "2026-12-19T08:30:00+02:00" becomes 06:30 UTC.
    return moment.isValid() ? std::optional(moment.toUTC()) : std::nullopt;
}

std::optional<QDateTime> ReadFrench(const QString& text)
{
    static const QRegularExpression french(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2})[:h](\d{2})(?::(\d{2}))?)?$)");
    const auto match = french.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    // Missing seconds are an empty capture, which toInt reads as 0.
    const QTime time = match.hasCaptured(4) ? QTime(match.captured(4).toInt(), match.captured(5).toInt(),
                                                    match.captured(6).toInt())
                                            : QTime(0, 0);
    // The time needs its own check, since QDateTime would turn an invalid one such as 25:10 into
    // midnight.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return AsUtc(date, time);
}

// Holds for texts that a reader has accepted: their clocks contain ':' or 'h', their days neither.
bool NamesADayAlone(const QString& text)
{
    return !text.contains(':') && !text.contains('h');
}

} // namespace

std::optional<QDateTime> Read(const QString& text, Bound bound)
{
    const QString trimmed = text.trimmed();
    auto moment = ReadIso(trimmed);
    if (!moment)
        moment = ReadFrench(trimmed);
    // As an end, "19/12/2026" lasts until 23:59:59.999, while "19/12/2026 00:00" stays at
    // midnight.
    if (moment && bound == Bound::End && NamesADayAlone(trimmed))
        moment = AsUtc(moment->date(), QTime(23, 59, 59, 999));
    return moment;
}

bool IsCurrent(const QDateTime& start, const QDateTime& end, const QDateTime& now)
{
    return DateTimeUtility::IsBewteenTwoDates(now, start, end);
}

} // namespace AnnouncementDates
