/*
 * Converts a civil date to its Hebrew one with ICU and answers both as JSON. A single instant,
 * midnight UTC, feeds a calendar for the numbers and a date format for the Hebrew text, so that
 * both speak of the same day.
 */
#include "local_services/HebrewCalendar.h"

#include <QDateTime>

#include <unicode/ucal.h>
#include <unicode/udat.h>

namespace {

constexpr auto locale = "he@calendar=hebrew";
// Must agree with the UTC start of day below: in a zone west of it, the instant would fall on the
// day before.
constexpr auto zone = u"UTC";

QString MonthName(int month, int year)
{
    // Indexed by ICU's month, which counts from Tishrei as 0 and leaves out 5, Adar I, in an
    // ordinary year, so that Nisan is 7 in any year.
    static constexpr std::array names{"Tishrei", "Cheshvan", "Kislev", "Tevet", "Sh'vat", "Adar I", "Adar",
                                      "Nisan",   "Iyyar",    "Sivan",  "Tamuz", "Av",     "Elul"};
    // Seven years in each cycle of 19 are leap years. For 5784, 40489 % 19 is 0, a leap year; for
    // 5785 it is 7, an ordinary one.
    const bool isLeapYear = (7 * year + 1) % 19 < 7;
    constexpr int adar = 6;
    return month == adar && isLeapYear ? "Adar II" : names.at(month);
}

} // namespace

Result<Reply> HebrewCalendar::Answer(const Call& call)
{
    const QDate civil =
        call.query.hasQueryItem("gy")
            ? QDate(call.Parameter("gy").toInt(), call.Parameter("gm").toInt(), call.Parameter("gd").toInt())
            : QDate::currentDate();
    // A missing or unreadable part becomes 0 in toInt, which makes the date invalid and ends here.
    if (!civil.isValid() || civil.year() < 1 || civil.year() > 9999)
        return Refusal(400, "Not a date");
    // The Hebrew day begins in the evening, so "gs=on" adds one day: the comparison counts as 1,
    // or else 0.
    const auto instant =
        UDate(civil.addDays(call.Parameter("gs") == "on").startOfDay(Qt::UTC).toMSecsSinceEpoch());

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCalendarPointer calendar(ucal_open(zone, -1, locale, UCAL_DEFAULT, &status));
    const icu::LocalUDateFormatPointer format(
        udat_open(UDAT_NONE, UDAT_LONG, locale, zone, -1, nullptr, 0, &status));
    // ICU calls do nothing once the status holds a failure, so one check covers both opens, and
    // the one below all the calls since, a text too long for the buffer included.
    if (U_FAILURE(status))
        return Error{QString("There is no Hebrew calendar: ") + u_errorName(status)};

    ucal_setMillis(calendar.getAlias(), instant, &status);
    const int year = ucal_get(calendar.getAlias(), UCAL_YEAR, &status);
    const int month = ucal_get(calendar.getAlias(), UCAL_MONTH, &status);
    const int day = ucal_get(calendar.getAlias(), UCAL_DATE, &status);
    std::array<char16_t, 100> letters;
    const int length =
        udat_format(format.getAlias(), instant, letters.data(), letters.size(), nullptr, &status);
    if (U_FAILURE(status))
        return Error{QString("Cannot convert the date: ") + u_errorName(status)};

    // The civil date goes back as it was asked for, without the day that "gs=on" adds.
    return Reply::Json({{"gy", civil.year()},
                        {"gm", civil.month()},
                        {"gd", civil.day()},
                        {"hy", year},
                        {"hm", MonthName(month, year)},
                        {"hd", day},
                        {"hebrew", QString::fromUtf16(letters.data(), length)},
                        {"events", QJsonArray()}});
}
