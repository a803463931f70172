/*
 * Exercises the ways a user enters something: picking a date, typing text that is checked, swiping
 * and pressing a button. The date picker and the text checkers run through tables of cases on one
 * loaded scene, so state left by one case is present in the next unless the loop sets it again.
 * Swipes and presses go through simulated pointer input, where the number of frames decides the
 * outcome as much as the distance.
 */
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "support/Addresses.h"
#include "support/UiTest.h"
#include "ui/input/DatePicker.h"
#include "ui/input/EmailChecker.h"
#include "ui/input/RegexChecker.h"

namespace {

using InputTest = UiTest;

TEST_F(InputTest, TheDatePickerAlwaysHoldsAValidDate)
{
    // The clock is fixed first because the picker takes its starting date from it: the same day
    // six years earlier, at midnight.
    Clock::Get().SetNow(QDateTime({2025, 6, 15}, {10, 0}));
    auto* view = LoadQml("DatePickerView {}");
    auto* picker = Get<DatePicker>();
    EXPECT_EQ(picker->GetDate(), QDateTime({2019, 6, 15}, {0, 0})) << "a child of six";
    EXPECT_FALSE(picker->Chosen());
    Shots("date-picker");
    // Day, month, year: from the left, and from the right in Hebrew.
    const auto order = [&] {
        const auto steppers = view->childItems();
        // The first and the third stepper are the outer ones, so comparing their x is enough to
        // tell the direction.
        return steppers[0]->mapToScene({}).x() < steppers[2]->mapToScene({}).x();
    };
    EXPECT_TRUE(order());
    LanguageManager::Get().SetLanguage(Constants::LANGIT);
    Step();
    EXPECT_FALSE(order());
    // The cases below find the buttons by their French labels, so the language has to be French
    // again before the loop.
    LanguageManager::Get().SetLanguage(Constants::LANGFR);
    Step();

    // A change of month or year shortens the day to fit: 31 March less a month gives 28 February
    // in 2019 and 29 in 2020. A button that would leave the current month or year is disabled
    // instead of carrying over. One year less than 1904 falls below the earliest year and gives
    // 1925, where 29 February becomes the 28th.
    const struct {
        QDate from;
        QString button;
        bool enabled;
        QString shown;
    } cases[] = {
        {{2019, 3, 31}, "Mois : moins", true, "28 02 2019"},
        {{2020, 3, 31}, "Mois : moins", true, "29 02 2020"},
        {{2020, 2, 29}, "Année : plus", true, "28 02 2021"},
        {{2019, 3, 4}, "Jour : plus", true, "05 03 2019"},
        {{2019, 2, 28}, "Jour : plus", false, "28 02 2019"},
        {{2019, 3, 1}, "Jour : moins", false, "01 03 2019"},
        {{2019, 12, 1}, "Mois : plus", false, "01 12 2019"},
        {{2025, 9, 1}, "Année : plus", false, "01 09 2025"},
        {{1904, 2, 29}, "Année : moins", true, "28 02 1925"},
    };
    for (const auto& [from, button, enabled, shown] : cases) {
        picker->SetDate(from.startOfDay());
        EXPECT_EQ(See(button)->isEnabled(), enabled) << shown.toStdString();
        // The tap is made on disabled buttons too, and the date must then stay as it was set.
        Tap(button);
        EXPECT_EQ(picker->DayText() + ' ' + picker->MonthText() + ' ' + picker->YearText(), shown);
        EXPECT_TRUE(picker->Chosen());
    }
    picker->SetUnchosenDate();
    EXPECT_FALSE(picker->Chosen());
}

TEST_F(InputTest, APatternIsSearchedForAndListenersCanBeDropped)
{
    auto* field = LoadQml(R"(Field {
        objectName: "field"
        RegexChecker { onRegexMatch: invalid = false; onRegexUnmatch: invalid = true }
    })");
    auto* checker = Get<RegexChecker>();
    int failures = 0;
    // Qt calls slots in the order they were connected, so the handler in the scene has already set
    // "invalid" when this one adds it up. A failure counts only if that handler ran.
    QObject::connect(checker, &RegexChecker::RegexUnmatch,
                     [&] { failures += field->property("invalid").toBool(); });

    // An empty pattern still refuses empty text but accepts a space. Others need to match only a
    // part, as the digit in "ab1" does, and case matters. Letters with vowel points count as word
    // characters, and a pattern that cannot be compiled fails. The first, fourth and last case
    // make the three failures.
    for (const auto& [regex, text, passes] :
         QList<std::tuple<QString, QString, bool>>{{"", "", false},
                                                   {"", " ", true},
                                                   {R"(\d)", "ab1", true},
                                                   {"^a$", "A", false},
                                                   {R"(^\w+$)", "שָׂרָה", true},
                                                   {"(", "(", false}}) {
        checker->regex = regex;
        Type("field", text);
        EXPECT_EQ(checker->Check(), passes) << regex.toStdString();
    }
    EXPECT_EQ(failures, 3);

    checker->RemoveAllListener();
    field->setProperty("invalid", false);
    // The pattern and text of the last case are still in place, so this fails again. The handler
    // in the scene sets "invalid", but the dropped connection no longer counts.
    EXPECT_FALSE(checker->Check());
    EXPECT_EQ(field->property("invalid"), true);
    EXPECT_EQ(failures, 3);
}

TEST_F(InputTest, AnAddressIsCheckedAsSignUpChecksIt)
{
    // This pattern would match only empty text, so a result that agrees with the address list
    // cannot come from it.
    auto* field = LoadQml("Field { EmailChecker { regex: \"^$\" } }");
    auto* checker = Get<EmailChecker>();
    Addresses::ForEach([&](const QString& address, bool accepted) {
        field->setProperty("text", address);
        EXPECT_EQ(checker->Check(), accepted) << address.toStdString();
    });
}

TEST_F(InputTest, OnlyAQuickLongStrokeIsASwipe)
{
    auto* page = LoadQml(R"(Item {
        property string seen
        Swipe {
            onLeftToRight: seen += "R"; onRightToLeft: seen += "L"; onTopToBottom: seen += "D"; onBottomToTop: seen += "U"
        }
    })");
    // 100 across in 10 frames is a swipe, but in 24 frames it is too slow, and 50 is too short
    // where 60 is enough. A diagonal stroke reports both directions, the horizontal one first.
    for (const auto& [by, frames, expected] : QList<std::tuple<QPoint, int, QString>>{{{100, 20}, 10, "R"},
                                                                                      {{100, 20}, 24, ""},
                                                                                      {{50, 0}, 5, ""},
                                                                                      {{-80, -80}, 5, "LU"},
                                                                                      {{0, 60}, 5, "D"}}) {
        page->setProperty("seen", "");
        Drag({300, 300}, QPoint(300, 300) + by, frames);
        EXPECT_EQ(page->property("seen").toString(), expected);
    }
}

TEST_F(InputTest, APressedButtonIsPunchedAndComesBack)
{
    LoadQml(R"(Item { ClickDetector {} Button { text: "punched" } })");
    const auto* button = See("punched");
    Press(PointOf(button));
    Step();
    EXPECT_GT(button->scale(), 1);
    // The button is still held down here, so it comes back to its size by itself and not because
    // of the release.
    Step(0.1);
    EXPECT_EQ(button->scale(), 1);
    Release();
}

} // namespace
