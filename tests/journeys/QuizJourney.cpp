/*
 * Plays quizzes through the app's own screens and compares what the child sees with what the
 * database holds. One shared script plays the farm quiz twice in a row, and it runs once against
 * the fixture's local services and once against the emulators, so both must meet the same
 * expectations. Its checks find the child through the session's player, so they need a launched
 * app with a child chosen. Two further journeys begin with StartPlaying instead: one takes the
 * demo's pictures from the class list to the end screen, the other plays the film of a statement.
 */
#include "Journey.h"

#include "accounts/Session.h"
#include "app/DeploymentFile.h"
#include "media/videos/VideoHandler.h"
#include "news/course/ActualityHandler.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/video/VideoPlayer.h"
#include "quiz/questions/QuestionClassicHandler.h"
#include "support/Emulators.h"

using testing::UnorderedElementsAre;

namespace {

/// The demo's farm quiz has three questions, worth 2, 3 and 5 points.
class QuizJourney : public Journey
{
protected:
    // Money is compared with what the new child starts with: 70 more after the first run, 77 after
    // the second, and 67 once the unlock has taken its 10.
    void PlayTheFarmTwice()
    {
        Launch();
        ReachScene("Menu");
        Tap("next");
        WaitUntilGone("next");
        SignUp("quiz@example.org");
        AddChild("Léa");
        ChooseChild("Léa");
        const int money = Session::player->Money;
        GoToPlace("school");
        OpenTiles({"Classe Arc-en-ciel", "Les animaux"});

        PlayRightWrongRight("b", 70);
        EXPECT_EQ(StoredChild().Money, money + 70);
        PlayRightWrongRight("c", 7);
        EXPECT_EQ(StoredChild().Money, money + 77);

        Tap("Dans la savane");
        See("unlock_confirm");
        Shots("demo-unlock");
        Tap("unlock_confirm");
        WaitUntilGone("unlock_confirm");
        EXPECT_FALSE(IsShown("lock"));
        EXPECT_EQ(StoredChild().Money, money + 67);
        EXPECT_TRUE(StoredChild().infoPlayer.CheckUnlockedQuiz("animaux-savane"));

        // The first back leaves the quiz list for the courses, the second leaves those for the
        // classes, and the one after the loop leads to the menu. Each screen is awaited before the
        // next tap.
        for (const char* screen : {"courses", "classes"}) {
            Tap("back");
            See(screen);
        }
        Tap("back");
        ReachScene("Menu");
        See("place:school");
    }

    // Answers right, wrong, right: the points reach 2, stay at 2, then come to 2 + 5 = 7 out of
    // 10, hence the 70 % on the way out. Only the coins differ between the runs, so the caller
    // gives them. It also gives another wrong answer each time, so that one left over from the
    // first run can't satisfy the check of the second.
    void PlayRightWrongRight(const QString& wrongAnswer, int coins)
    {
        OpenTiles({"À la ferme"});
        Tap("quiz_start");
        // Each step's taps, with the running total they must lead to. The last step taps b and
        // then a: its five points and the stored "plumes a" need the second tap to replace the
        // first.
        const std::pair<QStringList, int> steps[] = {{{"a"}, 2}, {{wrongAnswer}, 2}, {{"b", "a"}, 7}};
        for (const auto& [answers, point] : steps) {
            ChooseAnswers(answers);
            Tap("quiz_submit");
            See("explanation");
            // Polled, since the explanation may be on screen before the score is stored. In the
            // second run the first step also waits for the record to fall from 7 back to 2.
            EXPECT_TRUE(WaitFor([&] { return StoredScore()["point"] == point; })) << point;
            Tap("next");
        }
        See("Bonnes réponses : 2/3");
        See("Ton score : 70 points");
        See("Pièces gagnées : " + QString::number(coins));
        See("Étoiles : 3");
        Tap("next");
        See("70 %");
        WaitUntilGone("loadingBar");

        // Exactly three answers may lie under the score record, after the second run too: "poussin
        // c" must have taken the place of "poussin b", not joined it.
        QStringList answers;
        const auto stored = Db("StudentAnswers").Document(StoredScore().id).Collection("Answers");
        for (const DocumentSnapshot& answer : Await(stored.Get()).value_or({}))
            answers << answer["questionId"].ToText() + ' ' + answer["questionAnswerId"].ToText();
        EXPECT_THAT(answers, UnorderedElementsAre("meuh a", "poussin " + wrongAnswer, "plumes a"));
    }

    // Uses the app's own connection rather than the fixture's cloud, so the same checks read the
    // emulators when the app is pointed at them.
    static CollectionReference Db(const QString& name) { return FirebaseSetup::db->Collection(name); }

    static Child StoredChild()
    {
        // Read from the database each time, so that the tests see the money that was saved and not
        // the session's copy.
        return Child::FromDocument(
            Await(Db("Users").Document(Session::player->Id_joueur).Get()).value_or({}));
    }

    /// The child's one score record.
    static DocumentSnapshot StoredScore()
    {
        const auto query = Db("StudentAnswers").WhereEqualTo("studentId", Session::player->Id_joueur);
        const QuerySnapshot scores = Await(query.Get()).value_or({});
        // A second record would mean that a replay had added a score instead of starting the first
        // one again. While there is none, value(0) gives a default snapshot, and the caller's poll
        // simply tries again.
        EXPECT_LE(scores.size(), 1);
        return scores.value(0);
    }

    /// Lets pictures come and animations end first.
    void Look(const QString& screen)
    {
        WaitForBackgroundWork();
        Step(2.5);
        Shots("demo-" + screen);
    }
};

} // namespace

TEST_F(QuizJourney, TheFirstRunPaysTenfoldAndTheCoinsUnlockAQuiz)
{
    PlayTheFarmTwice();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(QuizJourney, TheSameWithTheOfficialEmulators)
{
    Emulators emulators;
    // Missing emulators skip the test only where that is allowed; elsewhere the assertion below
    // makes them a failure.
    if (emulators.MayBeSkipped())
        GTEST_SKIP() << emulators.Reason();
    ASSERT_TRUE(emulators.AreRunning()) << emulators.Reason();

    // Copies the fixture's documents to the emulators. Questions lie under their game, so they
    // need a path of their own, and only the farm quiz, the one played here, has its questions
    // copied.
    for (const QString collection :
         {"Organisations", "Classrooms", "Courses", "Games", "Games/animaux-ferme/Questions"}) {
        for (const DocumentSnapshot& document : cloud.List(collection)) {
            const auto written = Await(emulators.Put(collection + '/' + document.id, document.fields));
            ASSERT_TRUE(written);
            // The emulator writes the news' date in a form of its own: the device has seen that one.
            if (collection == "Courses" && document.id == "news") {
                newsSeen = false;
                Settings::Get().SetString(ActualityHandler::updateTimeKey,
                                          (*written)["fields"]["updatedAt"]["timestampValue"].toString());
            }
        }
    }
    Deployment local;
    // Fills in the addresses of the local services. The REST base and the calendar keep them; the
    // Firebase entries alone come from the emulators' project.
    cloud.services().Describe(local);
    const Deployment::Firebase project = emulators.Project();
    const QJsonObject deployment{{"firebase", QJsonObject{{"projectId", project.projectId},
                                                          {"apiKey", project.apiKey},
                                                          {"bucket", project.bucket},
                                                          {"authOrigin", project.authOrigin},
                                                          {"tokenOrigin", project.tokenOrigin},
                                                          {"firestoreOrigin", project.firestoreOrigin},
                                                          {"storageOrigin", project.storageOrigin}}},
                                 {"rest", QJsonObject{{"baseUrl", local.rest.baseUrl}}},
                                 {"news", QJsonObject{{"classId", "news"}, {"courseId", "news"}}},
                                 {"calendarOrigin", local.calendarOrigin},
                                 {"contactAddress", "hello@example.org"},
                                 {"birthdayLink", "https://example.org/"}};
    // Has to be in place before PlayTheFarmTwice, which launches the app.
    ASSERT_TRUE(Files::Write(DeploymentFile::Path(), QJsonDocument(deployment).toJson()));

    PlayTheFarmTwice();
    EXPECT_FALSE(cloud.Read("Users/" + Session::player->Id_joueur).exists) << "the local services were used";
}

TEST_F(QuizJourney, TheDemoLooksItsBestFromTheClassListToTheEndScreen)
{
    StartPlaying();
    GoToPlace("school");
    Tap("joinClass");
    Type("class_code", "CURIEUX");
    Shots("demo-join");
    Tap("class_join");
    See("Le club des curieux");
    Look("classes");
    OpenTiles({"Classe Arc-en-ciel"});
    Look("courses");
    OpenTiles({"Les animaux", "Sous la mer"});
    Look("intro");

    Tap("quiz_start");
    const QStringList answers[] = {{"a"}, {"b"}, {"a"}, {"a", "b"}};
    for (const QStringList& chosen : answers) {
        // The loop variable is a reference into the array, so its distance from the start is the
        // index: the third entry gives 2 + 1 = "3". Comparing these as text below works while the
        // numbers have one digit.
        const QString question = QString::number(&chosen - answers + 1);
        if (question == "2")
            Look("statement");
        ChooseAnswers(chosen);
        if (question > "2")
            Look("answers-" + question);
        Tap("quiz_submit");
        See("explanation");
        if (question <= "2")
            Look("explanation-" + question);
        Tap("next");
    }
    Look("end");
    Tap("next");
    See("70 %");
    Look("quizzes");

    PressBack();
    See("courses");
    PressBack();
    OpenTiles({"Le club des curieux", "Le temps qu'il fait", "Pluie ou soleil ?"});
    Tap("quiz_start");
    ChooseAnswers({"b"});
    Look("answers-video");
    // A film plays in its own tile, with its strip over it.
    Tap("media_play_video");
    Look("answers-video-playing");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(QuizJourney, AStatementPlaysItsLinkOfTheVideoSiteAsTheServerResolvesIt)
{
    StartPlaying();
    GoToPlace("synagogue");
    OpenTiles({"Talmud Torah", "Les fêtes", "L'arche de Noé"});
    // The quiz is locked, so the first tap on its tile only brings up the offer to unlock it. The
    // tile is tapped again afterwards to open it.
    Tap("unlock_confirm");
    WaitUntilGone("unlock_confirm");
    OpenTiles({"L'arche de Noé"});
    Tap("quiz_start");
    See("Combien de jours la pluie est-elle tombée ?");

    const VideoHandler* film = Get<QuestionClassicHandler>()->mediaRow->videoHandler;
    ASSERT_TRUE(WaitFor([&] { return film->CurrentStage() == VideoHandler::Ready; }));
    Tap("media_play_video");
    ASSERT_TRUE(WaitFor([&] { return film->CurrentStage() == VideoHandler::Started; }));
    EXPECT_TRUE(film->videoPlayer->Url().endsWith("/demo/Videos/pluie/video"));
    // A clock that moves past half a second shows that the film really runs, beyond having reached
    // its Started stage.
    ASSERT_TRUE(WaitFor([&] { return film->videoPlayer->Time() > 0.5; }));
    Step(1);
    Shot("journey-statement-video-site");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
