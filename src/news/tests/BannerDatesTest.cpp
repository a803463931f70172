/*
 * Checks how the date texts of a banner become UTC instants, which instants such a window covers,
 * and how the details word it. A table of texts goes through `AnnouncementDates::Read` under three
 * default locales, one window is probed with `IsCurrent`, and pairs of raw texts go to `DateText`.
 * The tests that depend on a locale or language set it themselves before they call the code.
 */
#include "news/banners/AInfoElementHandler.h"
#include "news/banners/AnnouncementDates.h"

#include "localisation/LanguageManager.h"
#include "support/PlatformTest.h"

#include <gtest/gtest.h>

namespace {

using AnnouncementDates::Bound;

// Parts of the time left out are zero, so `Utc(2026, 5, 1)` is the first instant of that day.
QDateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return {QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC};
}

struct Reading {
    const char* text;
    Bound bound;
    QDateTime expected; ///< Null for a text that cannot be read.
};

class BannerDates : public PlatformTest, public testing::WithParamInterface<Reading>
{
};

TEST_P(BannerDates, AreReadAsIsoOrFrenchWhateverTheCulture)
{
    const auto& [text, bound, expected] = GetParam();
    for (const char* culture : {"en_US", "fr_FR", "he_IL"}) {
        // The default locale changes within one case, so a reading that leaned on it would differ
        // between rounds: "10/05/2026" must be 10 May under en_US too.
        QLocale::setDefault(QLocale(culture));
        const auto read = AnnouncementDates::Read(text, bound);
        if (expected.isNull()) {
            EXPECT_FALSE(read) << text << " in " << culture;
            continue;
        }
        // Leaves the case when there is no value, since the next line dereferences it.
        ASSERT_TRUE(read) << text << " in " << culture;
        EXPECT_EQ(*read, expected) << text << " in " << culture;
    }
}

// A text without a zone counts as UTC, while 20:30 at +02:00 becomes 18:30. With slashes the day
// comes first. A written midnight stays midnight even as an end. 31 February, month 13 and hour 25
// are refused rather than carried over into the next unit.
INSTANTIATE_TEST_SUITE_P(
    Texts, BannerDates,
    testing::Values(Reading{"2026-05-01 00:00:00", Bound::Start, Utc(2026, 5, 1)},
                    Reading{"2026-05-10T18:30:15", Bound::End, Utc(2026, 5, 10, 18, 30, 15)},
                    Reading{"2026-05-10T18:30:15.250Z", Bound::Start, Utc(2026, 5, 10, 18, 30, 15, 250)},
                    Reading{"2026-05-10T20:30:00+02:00", Bound::Start, Utc(2026, 5, 10, 18, 30)},
                    Reading{"  2026-05-10 08:05  ", Bound::Start, Utc(2026, 5, 10, 8, 5)},
                    Reading{"10/05/2026 08:30:00", Bound::Start, Utc(2026, 5, 10, 8, 30)},
                    Reading{"1/5/2026 8h30", Bound::Start, Utc(2026, 5, 1, 8, 30)},
                    // A day alone ends when the day does.
                    Reading{"2026-05-10", Bound::Start, Utc(2026, 5, 10)},
                    Reading{"2026-05-10", Bound::End, Utc(2026, 5, 10, 23, 59, 59, 999)},
                    Reading{"10/05/2026", Bound::End, Utc(2026, 5, 10, 23, 59, 59, 999)},
                    Reading{"10/05/2026 00:00", Bound::End, Utc(2026, 5, 10)}, Reading{"", Bound::Start, {}},
                    Reading{"demain", Bound::Start, {}}, Reading{"31/02/2026", Bound::Start, {}},
                    Reading{"2026-13-01 00:00:00", Bound::End, {}},
                    Reading{"05/10/2026 25:00", Bound::Start, {}},
                    Reading{"May 10, 2026", Bound::Start, {}}));

TEST(BannerWindow, HoldsBothItsEnds)
{
    const QDateTime start = Utc(2026, 5, 1);
    const QDateTime end = Utc(2026, 5, 10, 12);
    EXPECT_TRUE(AnnouncementDates::IsCurrent(start, end, start));
    EXPECT_TRUE(AnnouncementDates::IsCurrent(start, end, end));
    // A millisecond is the smallest step of QDateTime, so no instant lies between a bound and
    // these probes.
    EXPECT_FALSE(AnnouncementDates::IsCurrent(start, end, end.addMSecs(1)));
    EXPECT_FALSE(AnnouncementDates::IsCurrent(start, end, start.addMSecs(-1)));
}

class DetailsDates : public PlatformTest
{
};

TEST_F(DetailsDates, NameOneDayOnceAndAWindowByBothEnds)
{
    QLocale::setDefault(QLocale("fr_FR"));
    LanguageManager::Get().SetLanguage(0);
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"2026-05-01 00:00:00", "2026-05-10 00:00:00", "du 01/05/2026 au 10/05/2026"},
        {"2026-05-05 00:00:00", "2026-05-05 00:00:00", "05/05/2026"},
        {"2026-05-05", "2026-05-05", "05/05/2026"},
        {"05/05/2026 09:00", "05/05/2026 17:00", "05/05/2026"},
        {"", "", ""},
    };
    // From 09:00 to 17:00 on 5 May both ends share a day, so one date is enough; two empty texts
    // give an empty line.
    for (const auto& [start, end, text] : cases)
        EXPECT_EQ(AInfoElementHandler::DateText(start, end), text) << start << " to " << end;
}

} // namespace
