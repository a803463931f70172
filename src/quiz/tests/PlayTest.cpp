/*
 * Plays quizzes through the scene and checks what the child sees, which verdict falls and what is
 * stored. The tests that tap their way through build JSON with Question, load it with Open or
 * Play, then repeat one loop: show the answers, choose tiles, submit, tap next. The score record
 * tests leave the screen out and create ScoreRecord objects for the selected child, some with the
 * database failing at chosen requests. Order matters in both: tiles take taps only after
 * ShowAnswers, and a fault has to be set before the record that should meet it is created.
 */
#include "QuizTest.h"
#include "accounts/gate/ParentalGate.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "quiz/content/KnownScores.h"
#include "quiz/questions/AnswerButton.h"
#include "quiz/questions/QuestionClassicHandler.h"
#include "quiz/states/Explanation_State.h"
#include "quiz/states/Feedback_State.h"
#include "quiz/states/Player_Input_State.h"
#include "support/Controls.h"

using testing::IsEmpty;

namespace {

/// A multiple choice worth 3 points, whose right answer is "cow".
QString Question(const QString& id, const QString& members = {})
{
    // One arg call fills both placeholders, so a % inside members is left as it stands. The
    // members land in the middle of the object, so a text that is not empty has to end with a
    // comma.
    return QString(R"({"id_question": "%1", "type": "multiple", "questionText": "Qui fait meuh ?", %2
        "pointsAddedForCorrectAnswer": 3, "answers": [{"id": "cow", "answerText": "La vache", "isCorrect": true},
        {"id": "cat", "answerText": "Le chat"}, {"id": "hen", "answerText": "La poule"}]})")
        .arg(id, members);
}

class Playing : public QuizTest
{
protected:
    // Takes one question from its statement to its verdict. The statement has to be on screen,
    // because the first step taps the button that opens the answers.
    Verdict Answer(const QStringList& answerIds)
    {
        ShowAnswers();
        Choose(answerIds);
        return Submit();
    }

    int StoredMoney() { return cloud.Read("Users/lea")["money"].ToInt(); }
};

} // namespace

TEST_F(Playing, OneRightAnswerAllowsOneSelection)
{
    Play(Question("moo", R"("questionImgs": ["@/red.png", "", "@/blue.jpg"], "time": 90,)") + "," +
         Question("again"));
    See("1/2");
    ShowAnswers();
    // The tiles, in the order they are dealt, follow the way the language reads.
    const auto leftToRight = [&] {
        const QVariantList tiles = Get<QuestionClassicHandler>()->Tiles();
        const auto xOf = [&](int tile) {
            return PointOf(See("answer:" + tiles[tile].value<AnswerButton*>()->Id())).x();
        };
        return xOf(0) < xOf(1);
    };
    EXPECT_TRUE(leftToRight());
    LanguageManager::Get().SetLanguage(Constants::LANGIT);
    EXPECT_FALSE(leftToRight());
    LanguageManager::Get().SetLanguage(Constants::LANGFR);
    // Submitting needs a selection: there is no button before the first tap, and tapping cat twice
    // selects and deselects it, which takes the button away again.
    EXPECT_FALSE(IsShown("quiz_submit"));
    Choose({"cat", "cat"});
    WaitUntilGone("quiz_submit");

    // Hen is chosen before the statement is reopened and cow after it. The verdict True shows that
    // hen no longer counts, and three tiles show that reopening did not deal them a second time.
    Choose({"hen"});
    Tap("quiz_show_statement");
    ShowAnswers();
    Choose({"cow"});
    EXPECT_EQ(Get<QuestionClassicHandler>()->Tiles().size(), 3);
    EXPECT_EQ(Submit(), Verdict::True);
    See("30 pts");
    See("C'est juste ! Tu as répondu :\n\nLa vache");
    EXPECT_EQ(Get<CharacterController>()->CurrentKey(), "happy");

    Tap("next");
    See("30 points");
    EXPECT_EQ(Answer({"cat"}), Verdict::False);
    See("La réponse était : La vache");
    EXPECT_EQ(Get<CharacterController>()->CurrentKey(), "sad");
}

TEST_F(Playing, SeveralRightAnswersMustAllBeChosenAndTheLastIsFiled)
{
    const QString question = R"({"id_question": "fly", "type": "multiple", "questionAudio": "@/tone.mp3$mpeg",
        "answers": [{"id": "owl", "answerImg": "@/red.png", "answerText": "Le hibou", "isCorrect": true},
                    {"id": "bee", "answerAudio": "@/tone.mp3$mpeg", "isCorrect": true},
                    {"id": "dog", "answerVideo": "@/video.mp4"}, {"id": "cat", "answerImg": "@/missing.png"},
                    {"id": "blank"}]})";
    // The same question three times, with one id, so that three submissions aim at a single answer
    // document.
    Play(QStringList(3, question).join(','));
    ShowAnswers();
    Choose({"bee", "owl", "cat"});
    See("Appuyez sur l'icone");
    EXPECT_FALSE(IsShown("answer:blank"));
    // Submit would wait for the explanation, so the button is tapped directly to catch the marks
    // on the tiles first.
    Tap("quiz_submit");
    See("quiz_wrong");
    Shot("quiz-marks");
    EXPECT_EQ(AwaitVerdict(), Verdict::False);

    Tap("next");
    EXPECT_EQ(Answer({"owl"}), Verdict::False);
    Tap("next");
    EXPECT_EQ(Answer({"owl", "bee"}), Verdict::True);

    const auto answers = Answers();
    // Three submissions leave one document, holding the last: the third ended on bee, the first on
    // cat and the second on owl. The size is asserted because the next lines index into the list.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0]["questionAnswerId"], "bee");
    EXPECT_TRUE(answers[0]["createdAt"].ToDateTime().isValid());
}

TEST_F(Playing, TheCountdownRunsItsFullLengthThenJudgesTheSelectionAndFilesNothing)
{
    Play(Question("long", R"("time": 3630,)"));
    // More than the 3630 seconds allowed pass while the statement is open. The question can still
    // be played afterwards, so the countdown runs only once the answers are shown.
    Skip(5000);
    ShowAnswers();
    Choose({"cow"});
    auto* input = Get<Player_Input_State>();
    Skip(input->TimeLeft() - 7.6);
    EXPECT_TRUE(IsShown("Temps restant : 08''"));

    controller->CurrentQuestionHandler()->FreezeTimer(true);
    // A frozen minute costs nothing: 7 of the remaining 7.6 seconds can still pass with the input
    // state current, and one second more ends it.
    Skip(60);
    controller->CurrentQuestionHandler()->FreezeTimer(false);
    Step(7);
    EXPECT_TRUE(input->IsCurrent());
    Step(1);
    EXPECT_FALSE(input->IsCurrent());
    // This tap comes after the time ran out. It must not change the selection, or the verdict
    // would be for cat and not for cow.
    Tap("answer:cat");

    EXPECT_EQ(AwaitVerdict(), Verdict::True);
    EXPECT_THAT(Answers(), IsEmpty());
}

TEST_F(Playing, NoFlagCarriesOverAndAnUntimedQuestionShowsNoTimer)
{
    Play(Question("first") + "," + Question("timed", R"("time": 5,)") + "," + Question("untimed"));
    Answer({"cow"});
    // The flags are set by hand once the first question is over. Left standing, the freeze would
    // hold the next countdown and the submit flag would end the input before its 5 seconds are up.
    auto* input = Get<Player_Input_State>();
    input->SetFreeze(true);
    input->SetSubmit(true);
    Get<Feedback_State>()->SetNext(true);

    Tap("next");
    ShowAnswers();
    Step(4.5);
    EXPECT_TRUE(input->IsCurrent());
    Step(2);
    EXPECT_TRUE(Get<Feedback_State>()->IsCurrent());

    AwaitVerdict();
    Tap("next");
    ShowAnswers();
    Step(5);
    EXPECT_FALSE(IsShown("countdown"));
    EXPECT_TRUE(input->IsCurrent());
}

TEST_F(Playing, WritesWaitForTheRunsOwnScoreRecord)
{
    // A record already stored for this game makes the run below a replay, which pays 1 coin for 1
    // point, while a first run pays 10.
    cloud.Put("StudentAnswers/old", {{"gameId", "other"}, {"studentId", "lea"}, {"point", 9}});
    const auto child = Session::player.Get();
    const auto replay = std::make_shared<ScoreRecord>("other", child);
    ASSERT_TRUE(Await(replay->Pay(1)));

    auto firstRun = std::make_shared<ScoreRecord>("quiz", child);
    // The five writes are issued without waiting for the record lookup. Pay takes the points
    // earned so far, not an increase: 2 and then 5 bring 5 × 10 = 50 coins, where adding them up
    // would bring 70.
    const Task<> writes[] = {firstRun->FileAnswer("q", {}), firstRun->Pay(2), firstRun->SetPoint(2),
                             firstRun->Pay(5), firstRun->SetPoint(5)};
    // The test gives up its pointer before awaiting the writes; they have to finish all the same.
    firstRun.reset();
    for (const auto& write : writes)
        ASSERT_TRUE(Await(write));

    EXPECT_EQ(StoredMoney(), 1 + 50);
    EXPECT_EQ(cloud.Read("StudentAnswers/old")["point"], 9);
    for (const auto& score : cloud.List("StudentAnswers")) {
        const bool own = score["gameId"] == "quiz";
        EXPECT_EQ(score["point"], own ? 5 : 9);
        EXPECT_EQ(cloud.List("StudentAnswers/" + score.id + "/Answers").size(), own ? 1 : 0);
    }
}

TEST_F(Playing, ARunWhoseLookupFailsIsWhatTheLobbyShowedAndWritesToTheRecordFoundAsItWrites)
{
    // One situation the lobby can leave behind. In shown, nullopt means that it learnt nothing
    // about the game, an empty Known that it saw no record, and a filled one names the record.
    struct Case {
        QString game;
        std::optional<KnownScores::Known> shown; ///< By the lobby.
        QString storedId; ///< Of the record that was there, or made elsewhere meanwhile.
        int multiplicator;
    };
    const Case cases[] = {
        {"none-shown", KnownScores::Known{}, {}, 10},
        {"none-shown-made-since", KnownScores::Known{}, "since", 10},
        {"shown", KnownScores::Known{"shown-id"}, "shown-id", 1},
        // The lobby never learnt it: the next write looks it up again, and the coins are made good.
        {"unknown", std::nullopt, {}, 10},
    };
    // The cases share one child, so the coins add up: 20, 40, 42, then 62.
    int money = 0;
    for (const auto& [game, shown, storedId, multiplicator] : cases) {
        SCOPED_TRACE(game.toStdString());
        if (shown)
            KnownScores::Learn(game, "lea", *shown);
        if (!storedId.isEmpty())
            cloud.Put("StudentAnswers/" + storedId, {{"gameId", game}, {"studentId", "lea"}});
        cloud.FailRequest(1, 403);
        const auto record = std::make_shared<ScoreRecord>(game, Session::player.Get());
        // The multiplicator is 0 until the run has settled whether it pays as a first run or as a
        // replay.
        ASSERT_TRUE(WaitFor([&] { return record->Multiplicator() != 0; }));
        const Task<> writes[] = {record->Pay(2), record->FileAnswer("q", {}), record->SetPoint(2)};
        for (const auto& write : writes)
            ASSERT_TRUE(Await(write));
        // The same total again adds no coins to a run already paid in full. In the unknown case
        // the tenfold amount must have been reached by the end of this payment.
        ASSERT_TRUE(Await(record->Pay(2)));

        EXPECT_EQ(record->Multiplicator(), multiplicator);
        EXPECT_EQ(StoredMoney(), money += 2 * multiplicator);
        QStringList records;
        for (const auto& score : cloud.List("StudentAnswers")) {
            if (score["gameId"] == game)
                records << QString("%1 %2")
                               .arg(score["point"].ToInt())
                               .arg(cloud.List("StudentAnswers/" + score.id + "/Answers").size());
        }
        // Each entry is a record's points and its number of answers. A second record made for the
        // same game would add an entry and fail the match.
        EXPECT_THAT(records, testing::ElementsAre("2 1"));
        if (!storedId.isEmpty())
            EXPECT_EQ(cloud.Read("StudentAnswers/" + storedId)["point"], 2);
    }
}

TEST_F(Playing, WritesMadeWhileANewRecordIsBeingMadeAreKeptAtOnce)
{
    // The lookup finds none; the write that makes the record gets no answer, the quiz is played again, and
    // the app closes meanwhile.
    cloud.FailFrom(2, local::Faults::dropRequest);
    // Both rounds open the same quiz. The first finds no record and counts tenfold; the second
    // must already count as a replay, although the first run's record has had no answer from the
    // server.
    for (const QString question : {"q", "r"}) {
        const auto record = std::make_shared<ScoreRecord>("quiz", Session::player.Get());
        ASSERT_TRUE(WaitFor([&] { return record->Multiplicator() != 0; }));
        EXPECT_EQ(record->Multiplicator(), question == "q" ? 10 : 1);
        (void)record->FileAnswer(question, {});
        (void)record->SetPoint(question == "q" ? 3 : 1);
        Step(0.1);
    }

    Restart();
    cloud.Reset();
    cloud.SignIn();
    const auto stored = Await(FirebaseSetup::db->Collection("StudentAnswers").Get()).value_or({});
    ASSERT_EQ(stored.size(), 1);
    // The second run's 1 replaces the first run's 3: the latest points are kept, not the highest.
    // The answers of both runs sit under one record.
    EXPECT_EQ(stored[0]["point"], 1);
    EXPECT_EQ(cloud.List("StudentAnswers/" + stored[0].id + "/Answers").size(), 2);
}

TEST_F(Playing, ARunBegunWithNothingKnownKeepsEveryWriteAtOnce)
{
    // The lobby learnt nothing and the database cannot be reached; the app closes before any lookup fails.
    cloud.SetDown(true);
    const auto record = std::make_shared<ScoreRecord>("quiz", Session::player.Get());
    for (const QString question : {"q", "r"})
        (void)record->FileAnswer(question, {});
    (void)record->SetPoint(6);
    (void)record->Pay(6);
    Step(0.1);

    Restart();
    cloud.SetDown(false);
    cloud.SignIn();
    const auto stored = Await(FirebaseSetup::db->Collection("StudentAnswers").Get()).value_or({});
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["gameId"], "quiz");
    EXPECT_EQ(stored[0]["studentId"], "lea");
    EXPECT_EQ(stored[0]["point"], 6);
    EXPECT_EQ(cloud.List("StudentAnswers/" + stored[0].id + "/Answers").size(), 2);
    // Paid as a replay, since no lookup answered.
    EXPECT_EQ(StoredMoney(), 6);
}

TEST_F(Playing, WritesAfterTheRecordIsMadeGoToTheOneItsWriteReached)
{
    // The lookup finds none; another device makes the record before the write that makes it here is tried
    // again, and that write updates theirs.
    cloud.FailRequest(2);
    const auto record = std::make_shared<ScoreRecord>("quiz", Session::player.Get());
    ASSERT_TRUE(WaitFor([&] { return record->Multiplicator() != 0; }));
    // The moment matters. A set multiplicator means the lookup has already come back empty, and
    // the write that makes the record has still to succeed; any earlier, the lookup itself could
    // find this document.
    cloud.Put("StudentAnswers/theirs", {{"gameId", "quiz"}, {"studentId", "lea"}});
    ASSERT_TRUE(WaitFor([&] { return !record->Id().isEmpty(); }));
    ASSERT_TRUE(Await(record->FileAnswer("q", {})));
    ASSERT_TRUE(Await(record->SetPoint(3)));

    EXPECT_EQ(record->Id(), "theirs");
    EXPECT_EQ(cloud.List("StudentAnswers").size(), 1);
    EXPECT_EQ(cloud.Read("StudentAnswers/theirs")["point"], 3);
    EXPECT_EQ(cloud.List("StudentAnswers/theirs/Answers").size(), 1);
}

TEST_F(Playing, AFeedbackShowsATextWithOneMediumAndLetsTheChildChooseAmongThree)
{
    const QString feedback = R"("feedbacks": [{"feedbackText": "Bravo !",
        "feedbackImage": "@/demo/Images/art-garden/image", "feedbackAudio": "@/demo/Audio/bravo/audio$mpeg"},
        {"feedbackText": "Regarde", "feedbackImage": "@/demo/Images/art-jigsaw_farm/image",
        "feedbackVideo": "@/demo/Videos/soleil/video"}],)";
    Play(Question("two", feedback) + "," + Question("three", feedback));
    const MediaRow* row = Get<Explanation_State>()->mediaRow;
    Answer({"cow"});
    See("Bravo !");
    EXPECT_TRUE(row->IsMediumShown());
    Shots("quiz-explanation-right");

    Tap("next");
    Answer({"cat"});
    // With a text, a picture and a video to choose from, nothing is selected (-1) and neither text
    // is visible until the child picks. Number 1 is the text.
    EXPECT_EQ(row->Selected(), -1);
    EXPECT_FALSE(IsShown("Bravo !") || IsShown("Regarde"));
    Shot("quiz-explanation-three");
    Tap(LanguageManager::Get().GetText("media_number", {"1"}));
    See("Regarde");
}

TEST_F(Playing, AnIntroWithoutPlayableQuestionsCannotStartAndStoresNothing)
{
    // Only the kind "multiple" is registered here, so a riddle cannot be played and no start
    // button appears, while the intro's document still opens.
    Open(R"({"type": "riddle"})",
         R"("urlSound": "@/demo/Audio/animaux/audio$mpeg", "url": "@/demo/Pages/aquarium/page",
            "urlpdf": "@/demo/PDF/mer/pdf", "images": ["@/demo/Images/art-jigsaw_sea/image"],)");
    See("Appuie sur le bouton jouer pour écouter l'audio. N'oublie pas d'activer le son sur ton appareil !");
    EXPECT_FALSE(IsShown("quiz_start"));
    Shots("quiz-intro-empty");
    Tap("quiz_open_pdf");
    Tap("close");

    PressBack();
    See("classes");
    // Waits for the requests under way, so that a record written late would still be caught by the
    // check.
    Settle();
    EXPECT_THAT(cloud.List("StudentAnswers"), IsEmpty());
}

TEST_F(Playing, EveryControlOfTheIntroAndTheExplanationIsAChildsSize)
{
    const QString media = R"("feedbackAudio": "@/tone.mp3$mpeg", "feedbackImage": "@/red.png",
        "feedbackVideo": "@/video.mp4")";
    Open(Question("moo", R"("feedbacks": [{"feedbackText": "Bravo !", )" + media + "}],"),
         R"("urlSound": "@/tone.mp3$mpeg", "url": "@/page.html", "urlpdf": "@/two.pdf",
            "images": ["@/red.png", "@/blue.jpg"], "videos": ["@/video.mp4"],)");
    See("quiz_open_pdf");
    Step(1);
    ExpectChildSizedControls(See("intro"), "the intro");

    Tap("quiz_start");
    Answer({"cow"});
    Tap(LanguageManager::Get().GetText("media_number", {"2"}));
    Step(1);
    ExpectChildSizedControls(See("explanation"), "the explanation");
}

TEST_F(Playing, ADoubleTapSkipsNoScreenAndTheBackKeyAsksBeforeLeaving)
{
    // The point is worked out once, so the second tap, 0.15 seconds later, lands on the same spot
    // even if another screen has taken its place by then.
    const auto doubleTap = [this](const QString& name) {
        const QPoint point = PointOf(See(name));
        Tap(point);
        Step(0.15);
        Tap(point);
        Step(1);
    };
    Open(Question("moo"));
    doubleTap("quiz_start");
    ASSERT_TRUE(IsShown("quiz_show_answers"));

    PressBack();
    See("quiz_stay");
    PressBack();
    WaitUntilGone("quiz_stay");

    Answer({"cow"});
    doubleTap("next");
    EXPECT_TRUE(IsShown("end"));
}

TEST_F(Playing, OnlyAnIdleMachineEntersTheStateThatWasSetNext)
{
    Play(Question("moo"));
    StateMachine* machine = hub->stateMachine;
    // The machine is busy with the question, so this request is not followed: the answers still
    // open, and after Clear the machine stays idle.
    machine->SetNextState(hub->introState);
    ShowAnswers();
    machine->Clear();
    Step(0.1);
    EXPECT_TRUE(machine->IsIdle());
    // Clear drops the current state without running its exit step, which would have stopped the
    // handler from taking input. The text is printed if the check fails.
    EXPECT_TRUE(controller->CurrentQuestionHandler()->AcceptsInput()) << "the exit step has run";

    machine->SetNextState(hub->introState);
    See("intro");
}

TEST_F(Playing, TheScreenTimeLimitWaitsForTheQuestionAndIsArmedAgainOnLeaving)
{
    Play(Question("one") + "," + Question("two"));
    auto* gate = Get<ParentalGate>();
    gate->SetTimer(1);
    gate->StartTimer();
    Answer({"cow"});
    // The panel holds back while the question is played and its explanation opens. It comes at the
    // tap on next, which is why next has to be tapped again once the panel is gone.
    EXPECT_FALSE(IsShown("timeOutPanel"));
    Tap("next");
    See("timeOutPanel");
    EXPECT_TRUE(IsShown("explanation"));

    gate->WaitConditionCompleted();
    WaitUntilGone("timeOutPanel");
    Tap("next");
    ShowAnswers();
    Tap("back");
    Tap("quiz_leave");
    See("timeOutPanel");
    EXPECT_TRUE(gate->autoInterrupt);
    EXPECT_FALSE(IsShown("answers"));
}

TEST_F(Playing, ARandomRoundIsShuffledAnewForEachRun)
{
    Open(Question("a") + "," + Question("b") + "," + Question("c"), R"("randomQuestions": true,)");
    QSet<QString> firsts;
    // With an even shuffle, the chance that one of three questions never comes first in 60 runs is
    // about 3 × (2/3)^60, far below one in a billion.
    for (int run = 0; run < 60; ++run) {
        controller->StartRound();
        controller->SelectQuestion();
        firsts << controller->CurrentQuestionData()->id_question;
    }
    EXPECT_EQ(firsts.size(), 3);
    // The round's own list still begins with "a", so shuffling leaves the loaded order untouched.
    EXPECT_EQ(controller->CurrentRoundData().questions.first()->id_question, "a");
}
