/*
 * Checks how profiles and game states are read from documents and written back. Documents are
 * placed in the test cloud, turned into User, Child or PlayerInfo objects, changed and saved
 * through Run, which waits for the routine to end; the tests then compare the stored fields and
 * the log. Keys that a save doesn't own, values that can't be read and writes that fail each have
 * their own check.
 */
#include "accounts/Session.h"
#include "accounts/User.h"
#include "foundation/Extension.h"
#include "support/TestCloud.h"

namespace {

struct RecordsTest : PlatformTest {
    void Run(Routine routine)
    {
        const auto running = platform->routines().Start(std::move(routine));
        ASSERT_TRUE(WaitFor([&] { return !running.IsRunning(); }));
    }

    TestCloud cloud;
};

TEST_F(RecordsTest, TheGameStateKeepsItsKeysInOrderAndWritesThemEvenWhenEmpty)
{
    // The text is compared character by character after a round trip, so it covers the order of
    // the keys, an escaped quote, Hebrew letters, and a slash and a plus that must stay as they
    // are.
    const QString full =
        R"({"version":"1.0.0","character":{"sexe":1,"selectedElements":[{"name":"hair","key":"h\"2"}]},)"
        R"("characterLock":{"lockName":"character","locked":[{"name":"hair","lockedChoice":)"
        R"([{"key":"h1","locked":true,"isDefault":false}]}]},)"
        R"("rooms":[{"roomName":"חדר","selectedElements":[{"name":"bed","key":"b1"}]}],)"
        R"("roomsLock":[{"lockName":"hall","locked":[]}],"profile_picture":"a/b+","tutos":["t"],"unlockedQuizs":["q"]})";
    auto info = PlayerInfo::FromJson(full).value_or({});
    // Both entries are in the state already, so adding them must change nothing. Quiz names are
    // compared with their case: "q" is unlocked and "Q" is not.
    info.AddTutoStep("t");
    info.AddUnlockedQuiz("q");
    EXPECT_EQ(info.ToJson(), full);
    EXPECT_FALSE(info.CheckUnlockedQuiz("Q"));

    // Empty text, an empty object and null values all read as an empty state, which still writes
    // all its keys. Broken JSON is different: it gives no state at all, as the check after the
    // loop shows.
    for (const QString sparse : {"", "{}", R"({"character":null,"tutos":null})"}) {
        EXPECT_EQ(PlayerInfo::FromJson(sparse)->ToJson(),
                  R"({"version":"","character":{"sexe":0,"selectedElements":[]},)"
                  R"("characterLock":{"lockName":"","locked":[]},"rooms":[],"roomsLock":[],)"
                  R"("profile_picture":"","tutos":[],"unlockedQuizs":[]})");
    }
    EXPECT_FALSE(User::FromDocument({"id", {{"playerInfo", "{broken"}}}).playerInfo);
}

TEST_F(RecordsTest, ABirthAfterSunsetCountsForTheNextDay)
{
    // The stored hour decides the day: a birth on 5 March at 12 stays on the 5th, while 13 and 18
    // count for the 6th. The forms store 18 for a birth at night.
    for (const auto& [hour, day] : {std::pair{0, 5}, {12, 5}, {13, 6}, {18, 6}}) {
        const auto child = Child::FromDocument({"id", {{"birthday", QDateTime({2018, 3, 5}, {hour, 0})}}});
        EXPECT_EQ(child.GetBirthdayDate().date(), QDate(2018, 3, day));
    }
}

TEST_F(RecordsTest, AnUpdateWritesTheNineKeysAndLeavesTheOthers)
{
    cloud.SignIn();
    // The type and the remaining time are not among the keys an update writes; they are here to
    // show that it leaves them as they were. The e-mail and the birthday are written, with the
    // values they had.
    Fields fields{{"type", "student"},
                  {"email", TestCloud::adultEmail},
                  {"birthday", QDateTime({2018, 3, 5}, {18, 0})},
                  {"remainingTime", 12.5}};
    cloud.Put("Users/noa", fields);
    auto child = Child::FromDocument(cloud.Read("Users/noa"));
    child.Money += 30;
    child.infoPlayer.AddTutoStep("menu");
    Run(child.UpdateChild());

    // With these seven, the e-mail and the birthday make the nine keys. The document ends with
    // eleven, counting the two that the update doesn't touch.
    fields.insert({{"name", ""},
                   {"firstName", ""},
                   {"default_PI", true},
                   {"playerInfo", child.infoPlayer.ToJson()},
                   {"phone", ""},
                   {"gan", ""},
                   {"money", 30}});
    EXPECT_EQ(cloud.Read("Users/noa").fields, fields);
    EXPECT_EQ(cloud.Read("Users/noa")["money"].GetType(), FieldValue::Type::Integer);
    EXPECT_TRUE(log.Has("Updated child with ID: noa."));

    // A profile without a birthday must still be able to save its coins.
    child.Birthday = Child::FromDocument({}).Birthday;
    // The missing birthday is stored as a date in the year 1, which must pass as a valid timestamp
    // for the save to succeed.
    Run(child.UpdateChild());
    EXPECT_EQ(cloud.Read("Users/noa")["birthday"].ToDateTime().toUTC().date().year(), 1);

    // A game state that can't be read is kept as it is stored, not replaced by an empty one, and the rest of
    // the profile is still saved.
    const QString unreadable = R"({"tutos":["menu"],)";
    cloud.Put(
        "Users/eli",
        {{"type", "student"}, {"email", TestCloud::adultEmail}, {"playerInfo", unreadable}, {"money", 5}});
    auto eli = Child::FromDocument(cloud.Read("Users/eli"));
    eli.Money += 30;
    eli.Firstname = "Eli";
    log.Clear();
    Run(eli.UpdateChild());
    const auto stored = cloud.Read("Users/eli");
    EXPECT_EQ(stored["playerInfo"].ToText(), unreadable);
    EXPECT_EQ(stored["money"].ToInt(), 35);
    EXPECT_EQ(stored["firstName"].ToText(), "Eli");
    // The four keys put above, plus name, firstName, birthday, default_PI, phone and gan, which
    // the update adds.
    EXPECT_EQ(stored.fields.size(), 10);
    EXPECT_TRUE(log.Has("could not be read"));
    EXPECT_TRUE(log.Has("Updated child with ID: eli."));
}

TEST_F(RecordsTest, OnlyAWriteThatSucceededIsReportedAsDone)
{
    Session::parent = Parent{.id_parent = cloud.SignIn(), .type = "teacher"};
    cloud.Put("Users/noa", {{"type", "student"}, {"email", TestCloud::adultEmail}});
    // The test keeps its own share of the child, which must outlive its removal from the parent's
    // list for the last write to be checked.
    const auto child = std::make_shared<Child>(Child::FromDocument(cloud.Read("Users/noa")));
    Session::parent->childs = {child};

    // The deletion comes last, because the update and the HasChild check in the loop need the
    // child to be there.
    const QList<std::pair<QString, std::function<Routine()>>> writes{
        {"Updated user with ID", [] { return Session::parent->UpdateParentType(); }},
        {"Updated child with ID", [&] { return child->UpdateChild(); }},
        {"Deleted child with ID", [&] { return child->DeleteChild(); }},
    };
    for (const auto& [line, write] : writes) {
        log.Clear();
        // Only the next request is refused, so the first write fails and the same write then
        // succeeds. The failed try must log an error without the line that reports success, and
        // even a failed deletion must keep the child in the list.
        cloud.FailRequest(1, 403);
        Run(write());
        EXPECT_FALSE(log.Has(line));
        EXPECT_FALSE(log.Errors().isEmpty());
        EXPECT_TRUE(Session::parent->HasChild("noa"));
        Run(write());
        EXPECT_TRUE(log.Has(line));
    }
    EXPECT_EQ(cloud.Read("Users/" + Session::parent->id_parent)["type"].ToText(), "teacher");
    EXPECT_FALSE(cloud.Read("Users/noa").exists);
    EXPECT_FALSE(Session::parent->HasChild("noa"));
}

} // namespace
