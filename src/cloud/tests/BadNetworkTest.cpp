/*
 * Puts the database, storage and sign-in clients through lost, refused and failing requests, and
 * checks what the cloud holds afterwards. Most tests share one path: writes are started through
 * the client while the cloud is down or set to fail, the app is restarted, and the adult signs in
 * again. A read through the client then sends what is waiting before it gives its answer, so the
 * tests await a read before they look at the cloud itself. The order of going down, restarting and
 * coming up decides which run delivers a write. The last test does the same with a process that is
 * killed.
 */
#include "support/TestCloud.h"

#include <QDir>
#include <QProcess>

#include <csignal>

namespace {

// A function and not a constant, so that each call takes its reference from the client that exists
// at that moment, also after a restart.
DocumentReference Noa()
{
    return FirebaseSetup::db->Collection("Users").Document("noa");
}

/// What makes Noa a child of the adult who signs in, whom the access rules let write it.
Fields Noas(Fields fields)
{
    fields.insert({{"type", "student"}, {"email", TestCloud::adultEmail}});
    return fields;
}

// Merges, so a name that is already stored stays. The type and the address go along with the
// coins, so that this write can also make the document again after a deletion.
Task<> WriteCoins(int coins)
{
    return Noa().Set(Noas({{"money", coins}}), SetOptions::MergeAll);
}

/// The answers of one of Noa's scores.
CollectionReference NoasAnswers()
{
    return FirebaseSetup::db->Collection("StudentAnswers").Document("noas").Collection("Answers");
}

// Starts each test with a signed-in adult and a child with 0 coins. The child is put into the
// cloud directly, so that no write of it passes through the queue.
class BadNetwork : public PlatformTest
{
protected:
    BadNetwork()
    {
        cloud.SignIn();
        cloud.Put("Users/noa", Noas({{"money", 0}}));
    }

    // Reads at the cloud itself, since a read through the client would first send the waiting
    // writes. The -1 tells a missing amount from a balance of 0.
    int StoredCoins() { return cloud.Read("Users/noa")["money"].ToInt(-1); }

    TestCloud cloud;
};

TEST_F(BadNetwork, WritesArriveOnceAndInOrderWhicheverRequestFails)
{
    // Three faults at six positions make 18 rounds. A dropped answer is the hard one: the write
    // has been made, but the client has to send it again, and it must still count once.
    for (const int fault : {503, local::Faults::dropRequest, local::Faults::dropAnswer}) {
        for (int nth = 1; nth <= 6; ++nth) {
            SCOPED_TRACE(testing::Message() << "Fault " << fault << " at request " << nth);
            // Fault 503 at request 1 gives "noa5031". Names that are new in each round keep the
            // answers of earlier rounds out of the counts below.
            const QString score = QString("noa%1%2").arg(fault).arg(nth);
            cloud.Put("StudentAnswers/" + score, {{"studentId", "noa"}});
            cloud.Put("StudentAnswers/" + score + "filed", {{"studentId", "noa"}});
            const auto scores = FirebaseSetup::db->Collection("StudentAnswers");
            const auto answers = scores.Document(score).Collection("Answers");
            const auto filed = scores.Document(score + "filed").Collection("Answers");
            // Requests are counted from this call, so it comes after the preparations and directly
            // before the writes.
            cloud.FailRequest(nth, fault);
            (void)Noa().Set(Noas({{"money", 1}}));
            (void)WriteCoins(2);
            (void)answers.Add({});
            (void)filed.WhereEqualTo("questionId", "q")
                .UpdateFirstOrAdd({{"questionId", "q"}, {"text", "a"}});
            (void)Noa().Update({{"name", "Noa"}});

            // No write was awaited, so this read has to wait for the three to Noa. The plain Set
            // replaces the document with 1 coin, the merge makes that 2, and the update adds the
            // name. Were the Set to arrive last, the balance would be 1 and the name gone.
            EXPECT_EQ(Await(Noa().Get()).value_or({}).fields, Noas({{"money", 2}, {"name", "Noa"}}));
            // A repeated addition would give 2 here, and a lost one, or a read that failed, 0.
            EXPECT_EQ(Await(answers.Get()).value_or({}).size(), 1);
            EXPECT_EQ(Await(filed.Get()).value_or({}).size(), 1);
        }
    }
}

TEST_F(BadNetwork, ARefusalIsFinalAndHoldsNothingUp)
{
    cloud.FailRequest(1, 403);
    // Kept without awaiting it. The update below is next in line for the same document, so once
    // that has its outcome, this one must have its own, and result() can be asked for directly.
    const auto refused = WriteCoins(1);
    EXPECT_TRUE(Await(Noa().Update({{"name", "Noa"}})));
    EXPECT_FALSE(refused.result());
    EXPECT_TRUE(log.Has("Cannot write Users/noa"));

    // A refused write that was still kept on disk would go out again in this new run, and the
    // balance would be 1 and not 0.
    Restart();
    cloud.SignIn();
    EXPECT_EQ(Await(Noa().Get()).value_or({})["money"], 0);
}

TEST_F(BadNetwork, AWriteThatWasPutOffWaitsForItsAdultAndIsNeverOvertaken)
{
    cloud.Put("Users/noa", Noas({{"money", 0}, {"name", "Noa"}}));
    cloud.SetDown(true);
    // Each of the three is awaited until its tries are spent, so they are waiting in this order:
    // 10 coins, the deletion, 20 coins.
    EXPECT_FALSE(Await(WriteCoins(10)));
    EXPECT_FALSE(Await(Noa().Delete()));
    EXPECT_FALSE(Await(WriteCoins(20)));

    Restart();
    // The waiting writes belong to the first adult. The read of another adult neither sends them
    // nor fails because of them, and the stored balance stays 0.
    cloud.SignIn("other@example.org");
    EXPECT_TRUE(Await(Noa().Get()));
    EXPECT_EQ(StoredCoins(), 0);

    // Reading the old balance would end with the app writing it back.
    cloud.SignIn();
    // Four failures in a row use up the tries of the write that is first in line. The collection
    // then cannot be read, although only one document of it has writes waiting.
    for (int nth = 1; nth <= 4; ++nth)
        cloud.FailRequest(nth);
    EXPECT_FALSE(Await(FirebaseSetup::db->Collection("Users").Get()));

    cloud.Reset();
    EXPECT_TRUE(Await(Noa().Update({{"money", 30}})));
    // The third request is the update to 30 itself. It comes last, since it needs the document
    // that the 20 makes again after the deletion.
    EXPECT_EQ(cloud.Requests().size(), 3) << "The deletion, then 20 in place of 10";
    EXPECT_TRUE(Await(Noa().Get()));
    // The name that was stored at the start is gone, which shows that the deletion did arrive, and
    // before the 20.
    EXPECT_EQ(cloud.Read("Users/noa").fields, Noas({{"money", 30}}));
}

TEST_F(BadNetwork, EveryWriteLeftUnsentAtQuitArrivesOnceAtTheSameAdultsNextStart)
{
    cloud.Put("Users/old", Noas({{"name", "Old"}}));
    cloud.Put("StudentAnswers/noas", {{"studentId", "noa"}});
    cloud.Put("StudentAnswers/noas/Answers/first", {{"questionId", "q"}, {"text", "a"}, {"kept", 1}});
    const auto file = [&](const QString& question, const QString& text) {
        return NoasAnswers()
            .WhereEqualTo("questionId", question)
            .UpdateFirstOrAdd({{"questionId", question}, {"text", text}});
    };
    // Everything below is written while the cloud is down. The two awaited writes have spent their
    // tries, and the four others are under way when the app quits.
    cloud.SetDown(true);
    // Given up after their tries, or still trying as the app quits.
    EXPECT_FALSE(Await(Noa().Set(Noas({{"name", "Noa"}}))));
    EXPECT_FALSE(Await(file("q", "b")));
    (void)FirebaseSetup::db->Collection("Users").Document("old").Delete();
    (void)file("r", "c");
    (void)NoasAnswers().Add({{"questionId", "s"}});
    (void)Noa().Update({{"money", 3}});
    Step(0.5);

    // The restart comes before the cloud is up again. The other way round, the first run could
    // deliver the writes itself, and nothing would be shown about those kept on disk.
    Restart();
    cloud.SetDown(false);
    cloud.SignIn();
    // A reference belongs to the run that made it.
    const auto filed = Await(NoasAnswers().Get()).value_or({});
    // Only the answers were read, yet the writes to Users have arrived as well: a read sends all
    // that its adult has waiting, not just the writes to what is read.
    EXPECT_EQ(cloud.Read("Users/noa").fields, Noas({{"name", "Noa"}, {"money", 3}}));
    EXPECT_FALSE(cloud.Read("Users/old").exists);
    QStringList texts;
    // Joins question and text, so that question "q" with text "b" becomes "qb". The answer that
    // was added without a text gives just "s".
    for (const auto& answer : filed)
        texts << answer["questionId"].ToText() + answer["text"].ToText();
    EXPECT_THAT(texts, testing::UnorderedElementsAre("qb", "rc", "s"));
    // The lookup for "q" found this answer, so its text went from "a" to "b" in place, and the
    // field that the write does not name stayed.
    EXPECT_EQ(cloud.Read("StudentAnswers/noas/Answers/first").fields,
              (Fields{{"questionId", "q"}, {"text", "b"}, {"kept", 1}}));

    // Once confirmed, nothing is sent again.
    Restart();
    cloud.SignIn();
    EXPECT_TRUE(Await(Noa().Get()));
    // The one request is the read itself.
    EXPECT_EQ(cloud.Requests().size(), 1);
}

TEST_F(BadNetwork, WritesThroughAStandInReachTheDocumentFoundAsTheyAreSentOrMakeItOnce)
{
    // A restart makes the database client anew: a reference is taken from the one of the moment.
    const auto scores = [] { return FirebaseSetup::db->Collection("StudentAnswers"); };
    struct Case {
        // Also the value that the query asks for, which keeps the records of the cases apart in
        // the one cloud that they share.
        QString game;
        int nth = 0; ///< Of the request that fails once they are sent.
        int fault = 0;
        QString expected;
    };
    // Request 1 is the lookup of the first write, and request 2 the write that makes the record.
    // In the refused case the first write is lost with its gameId and studentId, so the next one
    // has to take both from the query's equalities, or the read by game would not find the record.
    const Case cases[] = {
        // The write that makes the record is made, but its answer is lost: the next try finds it.
        {"made-here", 2, local::Faults::dropAnswer, "made-here-here 2 b"},
        // It is refused: the next write makes the record.
        {"refused", 2, 403, "refused-here 2 b"},
        {"made-elsewhere", 0, 0, "theirs 2 b"},
        // The lookup of the answer's write is answered, but its rows end in an error: it is tried again.
        {"error-row", 5, local::Faults::errorRow, "error-row-here 2 b"},
    };
    for (const auto& [game, nth, fault, expected] : cases) {
        SCOPED_TRACE(game.toStdString());
        const auto record = scores()
                                .WhereEqualTo("gameId", game)
                                .WhereEqualTo("studentId", "noa")
                                .FirstFoundOr(game + "-here");
        cloud.SetDown(true);
        (void)record.Set({{"gameId", game}, {"studentId", "noa"}}, SetOptions::MergeAll);
        (void)record.Set({{"point", 1}}, SetOptions::MergeAll);
        (void)record.Collection("Answers")
            .WhereEqualTo("questionId", "q")
            .UpdateFirstOrAdd({{"questionId", "q"}, {"text", "b"}});
        (void)record.Set({{"point", 2}}, SetOptions::MergeAll);
        Step(0.5);
        // The record turns up after the writes were made and before they are sent. They must go to
        // "theirs", and "made-elsewhere-here" must not appear.
        if (game == "made-elsewhere") {
            cloud.Put("StudentAnswers/theirs", {{"gameId", game}, {"studentId", "noa"}});
            cloud.Put("StudentAnswers/theirs/Answers/first", {{"questionId", "q"}, {"text", "a"}});
        }

        Restart();
        cloud.SetDown(false);
        cloud.SignIn();
        if (nth != 0)
            cloud.FailRequest(nth, fault);
        QStringList stored;
        // This read sends the waiting writes before it lists the records. A second record for the
        // game would add an entry to the list and fail the comparison.
        for (const auto& score : Await(scores().WhereEqualTo("gameId", game).Get()).value_or({})) {
            stored << score.id + ' ' + score["point"].ToText();
            for (const auto& answer : cloud.List("StudentAnswers/" + score.id + "/Answers"))
                stored.last() += ' ' + answer["text"].ToText();
        }
        EXPECT_THAT(stored, testing::ElementsAre(expected));
    }
}

TEST_F(BadNetwork, WritesStraightToARecordGoBeforeThoseThroughAStandInThatFindsIt)
{
    // Both writes below end at this record, one by its path and one through the query, so they
    // wait in different lines although their order matters.
    cloud.Put("StudentAnswers/known", {{"gameId", "g"}, {"studentId", "noa"}});
    const auto scores = [] { return FirebaseSetup::db->Collection("StudentAnswers"); };
    cloud.SetDown(true);
    (void)scores().Document("known").Set({{"point", 1}}, SetOptions::MergeAll);
    (void)scores()
        .WhereEqualTo("gameId", "g")
        .WhereEqualTo("studentId", "noa")
        .FirstFoundOr("g-here")
        .Set({{"point", 2}}, SetOptions::MergeAll);
    Step(0.5);

    Restart();
    cloud.SetDown(false);
    cloud.SignIn();
    // The straight write is tried again, and is slower than the other.
    cloud.FailRequest(1);
    ASSERT_TRUE(Await(scores().Get()));
    EXPECT_EQ(cloud.Read("StudentAnswers/known")["point"], 2);
    EXPECT_EQ(cloud.List("StudentAnswers").size(), 1);
}

TEST_F(BadNetwork, AWriteThroughAStandInThatKeepsFailingHoldsBackNoOtherRecord)
{
    cloud.Put("StudentAnswers/noas", {{"studentId", "noa"}});
    cloud.SetDown(true);
    EXPECT_FALSE(Await(FirebaseSetup::db->Collection("StudentAnswers")
                           .WhereEqualTo("gameId", "g")
                           .WhereEqualTo("studentId", "noa")
                           .FirstFoundOr("g-here")
                           .Set({{"point", 1}}, SetOptions::MergeAll)));
    cloud.SetDown(false);
    for (int nth = 1; nth <= 4; ++nth)
        cloud.FailRequest(nth);
    EXPECT_TRUE(Await(NoasAnswers().Get()));
}

TEST_F(BadNetwork, WritesKeptUnderTheFormerFolderNameArriveFirst)
{
    cloud.SetDown(true);
    EXPECT_FALSE(Await(WriteCoins(10)));
    EXPECT_FALSE(Await(Noa().Update({{"name", "Noa"}})));
    const QString data = Platform::Get().folders().data;
    Restart();
    // As an earlier version left them.
    const QString kept = data + "/unconfirmed-writes", former = data + "/pending-writes";
    ASSERT_TRUE(QDir(kept).exists());
    // The folder is renamed between two starts, so that the next start finds the writes under the
    // former name only.
    ASSERT_TRUE(QDir().rename(kept, former));
    Restart();
    cloud.SetDown(false);
    cloud.SignIn();
    EXPECT_TRUE(Await(WriteCoins(20)));
    // The name shows that the writes of the former folder were sent, and the 20 that they went
    // before the new one: the 10 arriving later would have replaced it.
    EXPECT_EQ(cloud.Read("Users/noa").fields, Noas({{"money", 20}, {"name", "Noa"}}));
    Restart();
    EXPECT_FALSE(QDir(former).exists()) << "It is removed once it is empty";
}

TEST_F(BadNetwork, AWriteStartedAsTheAppQuitsArrives)
{
    (void)WriteCoins(7);
    // Gives the app a storage lookup under way as well when it quits. Nothing is awaited and no
    // time passes between the write and the restart.
    FirebaseSetup::storage->LookAhead({"Images/a/image"});
    Restart();
    cloud.SignIn();
    EXPECT_EQ(Await(Noa().Get()).value_or({})["money"], 7);
}

TEST_F(BadNetwork, AnOutdatedTokenIsRenewedOnceForAll)
{
    cloud.services().accounts().ExpireIdTokens();
    EXPECT_TRUE(Await(WriteCoins(5)));

    cloud.Reset();
    Skip(3600);
    // Both reads are started before either is awaited, an hour after the last renewal, so both
    // need a new token at once. The second has to share the renewal of the first.
    const Task<DocumentSnapshot> reads[] = {Noa().Get(), Noa().Get()};
    EXPECT_TRUE(Await(reads[0]) && Await(reads[1]));
    EXPECT_EQ(cloud.Requests().filter("/token").size(), 1);
}

TEST_F(BadNetwork, AnUploadWithAnOutdatedTokenArrivesAfterOneRenewal)
{
    // Large enough that the services turn it down while it is still on its way, for a while at the tests'
    // pace.
    for (const qsizetype mebibytes : {4, 12}) {
        SCOPED_TRACE(mebibytes);
        const QByteArray bytes(mebibytes << 20, 'p');
        const QString path = QString("Images/%1/image").arg(mebibytes);
        cloud.services().accounts().ExpireIdTokens();
        // Comes after the sign-in has been used and the tokens have expired, so that the count
        // below holds this upload's renewal alone.
        cloud.Reset();
        const auto stored = Await(FirebaseSetup::storage->GetReference(path).PutBytes(bytes, "image/png"));
        ASSERT_TRUE(stored) << stored.error().message.toStdString();
        EXPECT_EQ(cloud.Requests().filter("/token").size(), 1);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both byte arrays, megabytes
        // long, when they differ.
        EXPECT_TRUE(cloud.ReadFile(path) == bytes);
    }
}

TEST_F(BadNetwork, AnUploadForAnAccountThatHasGoneFailsAsRefused)
{
    for (const bool outdated : {false, true}) {
        SCOPED_TRACE(outdated ? "outdated" : "valid");
        cloud.SignIn();
        const QByteArray token = Await(FirebaseSetup::auth->IdToken()).value_or({}).toUtf8();
        // The account is deleted at the services directly, so the client still takes itself to be
        // signed in and sends the upload with its token.
        ASSERT_TRUE(cloud.services().accounts().Answer(
            {"POST", "v1/accounts:delete", {}, "application/json", {}, R"({"idToken":")" + token + R"("})"}));
        if (outdated)
            cloud.services().accounts().ExpireIdTokens();
        const auto stored = Await(
            FirebaseSetup::storage->GetReference("Images/gone/image").PutBytes(QByteArray(4 << 20, 'p')));
        ASSERT_FALSE(stored);
        // In the outdated round a renewal cannot help either, as the account is gone. The caller
        // gets the same 401 in both rounds.
        EXPECT_EQ(stored.error().status, 401) << stored.error().message.toStdString();
        EXPECT_TRUE(cloud.UploadedFiles().isEmpty());
    }
}

TEST_F(BadNetwork, FilesLookedUpAheadCostNoSecondRequestUnlessTheyFailed)
{
    const QStringList paths{"Images/a/image", "Images/b/image", "Images/late/image"};
    cloud.PutFile(paths[0], "a");
    cloud.PutFile(paths[1], "b");
    FirebaseSetup::storage->LookAhead(paths);
    WaitForBackgroundWork();
    EXPECT_EQ(cloud.Requests().size(), 3);

    const auto url = [&](int index) {
        return Await(FirebaseSetup::storage->GetReference(paths[index]).GetDownloadUrl());
    };
    // The third file does not exist yet. Its failure, found ahead, is handed out here without a
    // new request, but it is not kept: the next call asks again and finds the file that was put
    // there meanwhile.
    EXPECT_TRUE(url(0) && url(1) && url(0) && !url(2));
    EXPECT_EQ(cloud.Requests().size(), 3);
    cloud.PutFile(paths[2], "late");
    EXPECT_TRUE(url(2));
}

/// The test runs itself a second time, as the app that is killed, on a device that both processes know.
class Killed : public PlatformTest
{
protected:
    void UseDevice(const QString& root)
    {
        // The old platform is destroyed first. With the assignment alone, the new one would be
        // constructed while the old one still exists.
        platform.reset();
        platform = std::make_unique<Platform>(Platform::Folders::Under(root));
        Clock::Get().StopForStepping();
    }

    // The first write is awaited, so it is confirmed with 5000 coins. The next two are only
    // started, with the cloud down. SIGKILL cannot be caught, so no destructor or quitting code
    // runs, and what is on disk by then is all that stays.
    void WriteAndDie()
    {
        TestCloud cloud;
        cloud.SignIn();
        ASSERT_TRUE(Await(Noa().Set(Noas({{"name", "Noa"}, {"money", 5000}}))));
        cloud.SetDown(true);
        (void)WriteCoins(5010);
        (void)WriteCoins(5020);
        std::raise(SIGKILL);
    }
};

TEST_F(Killed, WhatWasAcknowledgedStaysAndTheCoinsArriveAfterTheRestart)
{
    // Set only in the second process, which takes this branch and dies in it. The first process
    // goes on below.
    if (const QString device = qEnvironmentVariable("PAVIRA_DEVICE_TO_KILL"); !device.isEmpty()) {
        UseDevice(device);
        return WriteAndDie();
    }

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PAVIRA_DEVICE_TO_KILL", folder.path());
    // A killed process cannot remove its temporary files, so they are placed in this test's
    // folder.
    environment.insert("TMPDIR", folder.path());
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Killed.*"});
    ASSERT_TRUE(app.waitForFinished(60'000));
    // For a process ended by a signal, exitCode() gives the signal's number on Unix. If an
    // assertion had failed before the kill, the process would have ended in the ordinary way, with
    // another code.
    ASSERT_EQ(app.exitCode(), SIGKILL) << app.readAll().toStdString();

    TestCloud cloud;
    // Before the sign-in only the confirmed write is there. Afterwards the read sends the kept
    // coins, and 5020 must be the last to arrive.
    EXPECT_EQ(cloud.Read("Users/noa").fields, Noas({{"name", "Noa"}, {"money", 5000}}));
    cloud.SignIn();
    EXPECT_EQ(Await(Noa().Get()).value_or({}).fields, Noas({{"name", "Noa"}, {"money", 5020}}));
}

} // namespace
