#pragma once

#include <QDateTime>

/// `birth` is a child's `GetBirthdayDate`. In a year without 29 February, that birthday is on the 28th.
namespace Birthday {

inline bool IsLeapDay(const QDate& date)
{
    return date.month() == 2 && date.day() == 29;
}

/// A child without a birthday has the first day of the year 1, which west of Greenwich reads as the eve of
/// it.
inline bool Given(const QDate& birth)
{
    return birth.year() > 1;
}

inline bool IsToday(const QDate& birth, const QDateTime& now)
{
    if (!Given(birth))
        return false;
    if (birth.month() == now.date().month() && birth.day() == now.date().day())
        return true;
    const QDate utc = now.toUTC().date();
    return IsLeapDay(birth) && !QDate::isLeapYear(utc.year()) && utc == QDate(utc.year(), 2, 28);
}

inline int Age(const QDate& birth, const QDate& today)
{
    const int years = today.year() - birth.year();
    return birth.addYears(years) > today ? years - 1 : years;
}

} // namespace Birthday
