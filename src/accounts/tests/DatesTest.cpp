/*
 * Checks the Hebrew date request against a local server, and the birthday rules against a table of
 * dates. A test sets the status and body that the server will answer with; Ask then runs one
 * request for a fixed Sunday evening to its end and hands back the resulting DateObject. The
 * birthday test needs no server, since its dates are passed in.
 */
#include "accounts/dates/Birthday.h"
#include "accounts/dates/HebrewDateGetter.h"
#include "support/PlatformTest.h"
#include "support/TestServer.h"

namespace {

const QDateTime sunday(QDate(2026, 3, 15), QTime(18, 0));

class HebrewDates : public PlatformTest
{
protected:
    HebrewDates()
    {
        server.Get("/converter/", [this](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
        Deployment::Get().calendarOrigin = server.Url();
    }

    static DateObject Ask()
    {
        HebrewDateGetter getter(sunday, false);
        RoutineScope scope;
        const auto request = scope.Start(getter.SendRequest());
        EXPECT_TRUE(WaitFor([&] { return !request.IsRunning(); }));
        return getter.currentDateObject;
    }

    int status = 200;
    std::string body;
    // Declared last so that it is destroyed first, while the status and body its handler reads
    // through the captured this still exist.
    TestServer server;
};

TEST_F(HebrewDates, TheAddressCarriesTheDateAndTheSunset)
{
    const QString base = server.Url("/converter/?cfg=json&");
    EXPECT_EQ(HebrewDateGetter().Url(), base);
    EXPECT_EQ(HebrewDateGetter(sunday, false).Url(), base + "&gy=2026&gm=3&gd=15&g2h=1");
    EXPECT_EQ(HebrewDateGetter(sunday, true).Url(), base + "&gy=2026&gm=3&gd=15&g2h=1&gs=on");
}

TEST_F(HebrewDates, AnAnswerOverwritesOnlyTheFieldsItHas)
{
    QLocale::setDefault(QLocale("fr_FR"));
    // The answer has no gd, so the 15 checked below comes from the date the getter was built with,
    // and the key "other" is ignored. The French default locale is what makes the day read
    // "dimanche".
    body = R"({"gy": 2026, "hy": 5786, "hm": "Adar", "hd": 26, "events": ["Vayikra"], "other": 1})";
    const DateObject date = Ask();
    EXPECT_EQ(date.FormatDate(), "26 Adar 5786");
    EXPECT_EQ(date.events, QStringList{"Vayikra"});
    EXPECT_EQ(date.gd, 15);
    EXPECT_EQ(date.day, "dimanche");
}

TEST_F(HebrewDates, NoDateIsShownWhenTheConversionFails)
{
    const std::tuple<int, const char*, const char*> failures[] = {
        {200, "", "No data"},
        {200, "<html>", "not a JSON object"},
        {400, R"({"error": "no such day"})", "400"},
    };
    for (const auto& [answerStatus, answer, logged] : failures) {
        status = answerStatus;
        body = answer;
        EXPECT_EQ(Ask().FormatDate(), "") << answer;
        EXPECT_TRUE(log.Has(logged)) << answer;
    }
    // Stands for a server that can't be reached: here there is no answer at all, not even a bad
    // one.
    Deployment::Get().calendarOrigin = "http://127.0.0.1:1";
    EXPECT_EQ(Ask().FormatDate(), "");
}

TEST(Birthdays, FallOnTheDayOrOnTheEveOfAMissingLeapDay)
{
    const QDate may(2020, 5, 10);
    const QDate leap(2020, 2, 29);
    // Someone born on 29 February 2020 turns 7 on 28 February 2027, as that year has no 29th. In
    // 2028 the 28th is an ordinary day at age 7, and the 29th brings 8.
    const std::tuple<QDate, QDate, bool, int> cases[] = {
        {may, {2026, 5, 9}, false, 5},   {may, {2026, 5, 10}, true, 6},  {may, {2026, 6, 10}, false, 6},
        {leap, {2027, 2, 27}, false, 6}, {leap, {2027, 2, 28}, true, 7}, {leap, {2027, 3, 1}, false, 7},
        {leap, {2028, 2, 28}, false, 7}, {leap, {2028, 2, 29}, true, 8},
    };
    for (const auto& [birth, today, isBirthday, age] : cases) {
        SCOPED_TRACE(today.toString().toStdString());
        EXPECT_EQ(Birthday::IsToday(birth, QDateTime(today, QTime(12, 0), Qt::UTC)), isBirthday);
        EXPECT_EQ(Birthday::Age(birth, today), age);
    }
    EXPECT_FALSE(Birthday::IsToday(QDate(1, 1, 1), QDateTime({2027, 1, 1}, {12, 0}, Qt::UTC)))
        << "the day that stands for no birthday";
}

} // namespace
