/*
 * Takes the quiz tutorial through a QML scene and a test cloud, from the typed demo code to the
 * quiz that it starts. The fixture fills the cloud with a small class, course and quiz; a test
 * then shows the scene, joins the demo class and taps its tiles. One of the two flags that a join
 * raises lives outside the scene, so tests look at it both after the tutorial ends and after the
 * scene closes. TutorialSteps follows the whole path through the window, once per language, and
 * checks the layout at its steps.
 */
#include "quiz/tutorial/TutorialQuiz.h"
#include "QuizTest.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "media/sounds/AutoPlay.h"
#include "quiz/questions/AnswerButton.h"

#include <QQmlComponent>

using testing::ElementsAre;

namespace {

// Case is folded but nothing is trimmed: "pkd798" becomes "PKD798" and matches, while " PKD798"
// keeps its space and fails, as do a code one character short and one too long.
TEST(TutoCode, IsTheDemoCodeInAnyCase)
{
    const std::pair<const char*, bool> cases[] = {
        {"PKD798", true},   {"pkd798", true},   {"Pkd798", true}, {"PKD79", false},
        {"PKD7988", false}, {" PKD798", false}, {"", false},
    };
    for (const auto& [typed, accepted] : cases)
        EXPECT_EQ(TutorialQuiz::IsTutoCode(typed), accepted) << typed;
}

/// The quiz scene at home, with the demo class beside another, and the quiz tutorial.
class TutorialQuizTest : public QuizTest
{
protected:
    // The documents hang together by id: the game cow names the course farm, farm names the class
    // tutoriel, and tutoriel names the organisation home. An id changed in one place has to change
    // in the document that points to it.
    TutorialQuizTest()
    {
        Settings::Get().SetString("quiz_location", "home");
        cloud.Put("Organisations/home", {{"type", "home"}});
        Add("Classrooms/kitchen", R"("name": "Cuisine", "organisationId": "home")");
        // The name must equal TutorialQuiz::tutoClassName, because FindTutoClass searches by name;
        // the document's id plays no part there.
        Add("Classrooms/tutoriel", R"("name": "Tutoriel", "organisationId": "home", "password": "PKD798")");
        Add("Courses/farm", R"("name": "Ferme", "classroomId": "tutoriel")");
        Add("Games/cow", R"("name": "Vache", "courseId": "farm", "description": "")");
        for (const QString question : {"moo", "milk"}) {
            cloud.PutJson("Games/cow/Questions/" + question, R"({"type": "multiple", "statement": "Meuh ?",
                "feedbacks": [], "answers": [{"answerId": "a", "answer": "La vache", "isCorrectAnswer": true},
                                             {"answerId": "b", "answer": "Le chat"}]})");
        }
    }

    // `members` is the inside of a JSON object without its braces, such as "name": "Ferme",
    // "classroomId": "tutoriel"; the braces and the author's id are added here.
    void Add(const QString& path, const QString& members)
    {
        cloud.PutJson(path, QString(R"({"createdByUserId": "author", %1})").arg(members).toUtf8());
    }

    void ShowTutorialScene()
    {
        LoadQml(R"(
            import Pavira.Accounts; import Pavira.Audio; import Pavira.Media; import Pavira.Quiz
            Item {
                InputManager {}
                SceneAudio { id: audio }
                Lobby { id: lobby; player: player; music: audio.musicManager; tuto: tutorial.tuto }
                QuizPlayer {
                    id: player
                    questionTypes: [QuestionType { type: 'multiple'; handler: classic.handler }]
                    ClassicQuestion { id: classic }
                }
                QuizTutorial { id: tutorial; lobby: lobby; player: player; classic: classic }
                Browser {} DeviceDialogsView {} ParentalGateView {}
            })");
        // These pointers belong to the scene just loaded, so each call fetches them anew:
        // WhatCannotComeEndsTheTutorial closes its scene and shows another for each case.
        hub = QuizGameManager::Instance();
        controller = hub->quizController;
        tuto = Get<TutorialQuiz>();
        Step();
        WaitUntilGone("loadingBar");
    }

    /// As far as the demo class tile, with the code typed and accepted.
    void JoinDemoClass(const QString& code = "pkd798")
    {
        // A tutorial already running is left at its step; starting it again would go through
        // LeaveTutoClass and drop the tiles and flags.
        if (!TutorialRuns())
            tuto->tutorial->StartTutorialButton();
        tuto->jointTutoClassInput->setProperty("text", code);
        // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on after it.
        ASSERT_TRUE(tuto->JoinTutoClass());
    }

    // Besides answering, each call checks that the music's flag and AutoPlay's agree, so a test
    // that expects false also fails when just one of them was lowered. It reads the hub, so the
    // scene must still be open.
    bool FlagsRaised() const
    {
        const bool muted = hub->backgroundMusic->MuteInQuiz();
        EXPECT_EQ(muted, AutoPlay::Get().isTutorialOn);
        return muted && AutoPlay::Get().isTutorialOn;
    }

    bool TutorialRuns() const { return tuto->tutorial->IsRunning(); }

    TutorialQuiz* tuto = nullptr;
};

} // namespace

TEST_F(TutorialQuizTest, TheDemoCodeShowsTheDemoTilesFirstAndQuietensTheSounds)
{
    ShowTutorialScene();
    // The demo class has no tile of the lobby's own.
    ASSERT_EQ(hub->property("classesElements").toList().size(), 1);

    // One character short: a refused code must leave neither a tile nor a flag behind.
    tuto->jointTutoClassInput->setProperty("text", "PKD79");
    EXPECT_FALSE(tuto->JoinTutoClass());
    EXPECT_FALSE(tuto->ClassTutoElement());
    EXPECT_FALSE(FlagsRaised());

    JoinDemoClass();
    const QQuickItem* demo = See("lead:classes");
    const QQuickItem* other = See("Cuisine");
    // Pairs of (y, x) compare by row first and by column second, which is reading order. A tile at
    // y 100, x 400 comes before one at y 250, x 50, since 100 < 250.
    EXPECT_LT(std::pair(PointOf(demo).y(), PointOf(demo).x()),
              std::pair(PointOf(other).y(), PointOf(other).x()));
    EXPECT_EQ(demo->property("text"), "Ma classe d'essai");
    EXPECT_TRUE(FlagsRaised());

    // Called directly, with no end of the tutorial, to show that this call alone takes away the
    // tile and both flags.
    tuto->LeaveTutoClass();
    WaitUntilGone("lead:classes");
    EXPECT_FALSE(FlagsRaised());
}

TEST_F(TutorialQuizTest, EndingTheTutorialOrLeavingTheSceneLowersTheFlags)
{
    ShowTutorialScene();
    JoinDemoClass();
    Tap("tutorialEnd");
    EXPECT_FALSE(TutorialRuns());
    EXPECT_FALSE(FlagsRaised());
    EXPECT_FALSE(tuto->ClassTutoElement());

    Tap("tutoReplay");
    EXPECT_TRUE(TutorialRuns());
    JoinDemoClass();
    // The scene closes with the demo class still joined, the case that OnDestroy covers. Only
    // AutoPlay's flag is read afterwards, because FlagsRaised would need the music manager, which
    // goes with the scene.
    Close();
    EXPECT_FALSE(AutoPlay::Get().isTutorialOn);
}

TEST_F(TutorialQuizTest, OnceTheTutorialIsOverTheDemoClassIsAClassLikeTheOthers)
{
    ShowTutorialScene();
    JoinDemoClass();
    // While the tutorial runs, the hub hides the real class of that name, so that the child does
    // not see it beside the demo tile.
    EXPECT_FALSE(IsShown("Tutoriel"));
    Tap("tutorialEnd");
    // Its code now joins the real class, whose tile is there to open.
    tuto->jointTutoClassInput->setProperty("text", "PKD798");
    // The code is right, but JoinTutoClass refuses it because the tutorial no longer runs.
    EXPECT_FALSE(tuto->JoinTutoClass());
    Tap("Tutoriel");
    See("Ferme");

    // A replay lets the demo tile stand for it again.
    PressBack();
    Tap("tutoReplay");
    WaitUntilGone("Tutoriel");
    EXPECT_EQ(hub->property("classesElements").toList().size(), 1);
}

// The flags that keep the other sounds quiet leave the tutorial's own voice alone, and its end brings the
// music back.
TEST_F(TutorialQuizTest, TheTutorialSpeaksOverTheQuietAndItsEndBringsTheMusicBack)
{
    ShowTutorialScene();
    auto* voice = Get<AudioSource>("tutorialVoice");
    const auto* musicMixer = Sounds::Get().MusicMixer();
    JoinDemoClass();
    ASSERT_TRUE(FlagsRaised());
    // Gives the step's voice time to start. Its resource carries the step's index, so at index 3
    // the expected name is voices/fr/quiz_mode_3.
    Step(1.1);
    const int index = tuto->tutorial->CurrentIndex();
    EXPECT_EQ(voice->Resource(), QString("voices/fr/quiz_mode_%1").arg(index));
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_GT(voice->Gain(), 0);
    EXPECT_EQ(musicMixer->Volume(), AudioMixer::silentVolume);

    Tap("tutorialEnd");
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(FlagsRaised());
    // The volume returns through UnmuteDuringQuiz, which SetFlags calls after it has lowered
    // AutoPlay's flag.
    EXPECT_EQ(musicMixer->Volume(), AudioMixer::fullVolume);
}

TEST_F(TutorialQuizTest, EachTileWaitsForWhatTheNextStepShows)
{
    ShowTutorialScene();
    JoinDemoClass();
    // Slow replies pull the tap and the arrival of the courses apart: the index has to hold right
    // after the tap and rise only with the course tile.
    cloud.SetLatency(600);
    const int classStep = tuto->tutorial->property("currentIndex").toInt();
    Tap("lead:classes");
    Step(0.3);
    EXPECT_EQ(tuto->tutorial->property("currentIndex"), classStep);
    See("lead:courses");
    // doSelectClass puts up the tile and calls NextStep with no wait in between, so a tile that
    // can be seen means that the index has moved.
    EXPECT_EQ(tuto->tutorial->property("currentIndex"), classStep + 1);
    EXPECT_FALSE(IsShown("Ferme")); // The demo course stands alone.

    Tap("lead:courses");
    See("lead:quizzes");
    EXPECT_EQ(tuto->tutorial->property("currentIndex"), classStep + 2);
    cloud.SetLatency(0);

    Tap("lead:quizzes");
    See("quiz_start");
    EXPECT_EQ(tuto->tutorial->property("currentIndex"), classStep + 3);
    // The same object, not merely an equal quiz: Play ends the tutorial when the hub's current
    // quiz is not the pointer that it handed over.
    EXPECT_EQ(hub->quizGame.currentQuiz, tuto->tutoQuiz);
    EXPECT_EQ(tuto->tutoQuiz->name_quiz, "Vache");
    EXPECT_TRUE(FlagsRaised());
}

TEST_F(TutorialQuizTest, ACourseWithoutAQuizLeadsToThePackagedOne)
{
    // Removed before the scene loads, so the course's quiz list arrives empty. Listed accepts an
    // empty list, the quiz tile appears without a cover, and tapping it makes doSelectQuiz turn to
    // the packaged quiz.
    cloud.services().documents().Remove("Games/cow");
    ShowTutorialScene();
    JoinDemoClass();
    Tap("lead:classes");
    Tap("lead:courses");
    Tap("lead:quizzes");
    See("quiz_start");
    EXPECT_EQ(tuto->tutoQuiz->id_quiz, "quiz_tuto");
    EXPECT_EQ(hub->quizGame.currentQuiz, tuto->tutoQuiz);
    EXPECT_EQ(tuto->tutoQuiz->loadedData.allRoundData.first().questions.size(), 3);
}

// In each case, `before` changes the cloud ahead of the scene, and `after` does so once the demo
// class is joined and loading has settled, so that a failure meets the request for the courses and
// not an earlier one.
TEST_F(TutorialQuizTest, WhatCannotComeEndsTheTutorial)
{
    using Fault = std::function<void(TestCloud&)>;
    const auto remove = [](const char* path) {
        return [path](TestCloud& cloud) { cloud.services().documents().Remove(path); };
    };
    // Without the demo class the join still succeeds, as JoinTutoClass lays its tile whether or
    // not the class was found; the loss shows only when the tile is tapped. In the other two cases
    // the class is found but its courses stay empty, so the log names the course.
    const std::tuple<const char*, Fault, Fault, const char*> cases[] = {
        {"no demo class", remove("Classrooms/tutoriel"), [](TestCloud&) {}, "its class"},
        {"no course", remove("Courses/farm"), [](TestCloud&) {}, "its course"},
        {"courses fail", [](TestCloud&) {}, [](TestCloud& cloud) { cloud.FailRequest(1, 403); },
         "its course"},
    };
    for (const auto& [name, before, after, missing] : cases) {
        SCOPED_TRACE(name);
        before(cloud);
        ShowTutorialScene();
        JoinDemoClass();
        Settle();
        after(cloud);
        Tap("lead:classes");
        EXPECT_TRUE(WaitFor([this] { return !TutorialRuns(); }));
        EXPECT_FALSE(FlagsRaised());
        EXPECT_FALSE(IsShown("lead:classes"));
        EXPECT_TRUE(log.Has(QString("The quiz tutorial ends: ") + missing));
        log.Clear();
        Close();
        cloud.Reset();
        // The fixture's constructor runs once for the whole loop, so the documents that a case may
        // have removed are put back for the next one.
        Add("Classrooms/tutoriel", R"("name": "Tutoriel", "organisationId": "home")");
        Add("Courses/farm", R"("name": "Ferme", "classroomId": "tutoriel")");
    }
}

TEST_F(TutorialQuizTest, TheAnswerButtonsAreCollectedInScreenOrder)
{
    ShowTutorialScene();
    Play(R"({"id_question": "q", "type": "multiple", "questionText": "?", "answers": [
        {"id": "a", "answerText": "A", "isCorrect": true}, {"id": "b", "answerText": "B"},
        {"id": "c", "answerText": "C"}, {"id": "d", "answerText": "D"}]})");
    ShowAnswers();
    // A button inside the answers' container that has no `answer` property. CollectAnswerTiles
    // must pass it over, which keeps the count below at 4 instead of 5.
    QQmlComponent validate(qmlEngine(window->contentItem()));
    validate.setData(R"(import Pavira.Ui; Button { objectName: "validate"; text: "OK" })", {});
    std::unique_ptr<QObject> extra(validate.createWithInitialProperties(
        {{"parent", QVariant::fromValue(tuto->classicQuestionAnswersContainer)}}));
    ASSERT_TRUE(extra);

    tuto->InitListButtons();
    QStringList order;
    for (const QQuickItem* button : tuto->Buttons())
        order << button->property("answer").value<AnswerButton*>()->Id();
    // The expected order comes from where the tiles really stand, so the test does not depend on
    // how the question lays out its ids.
    QStringList onScreen = order;
    std::ranges::sort(onScreen, [this](const QString& a, const QString& b) {
        const QPoint first = PointOf(See("answer:" + a)), second = PointOf(See("answer:" + b));
        return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
    });
    EXPECT_EQ(order.size(), 4);
    EXPECT_EQ(order, onScreen);

    tuto->SelectTutoAnswer(2);
    EXPECT_TRUE(tuto->Buttons()[2]->property("answer").value<AnswerButton*>()->IsSelected());
    tuto->SelectTutoAnswer(4); // Past the end: only a warning.
    EXPECT_TRUE(log.Has("The tutorial asks for answer 4 of 4"));
}

namespace {

/// The tutorial followed through the window, in one language, step by step.
class TutorialSteps : public TutorialQuizTest, public testing::WithParamInterface<int>
{
protected:
    static std::string Describe(const QRectF& rect)
    {
        return QString("(%1, %2 %3x%4)")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .toStdString();
    }

    /// Waits until the step shows, and checks that its text and pointer leave its control uncovered.
    void AtStep(int index, const QString& shot = {})
    {
        // Read once here, since the lambda and the checks below all ask the same tutorial.
        Tutorial* tutorial = tuto->tutorial;
        // Frames, and so the layout, follow each change in the app.
        Until([&] {
            Render();
            return tutorial->CurrentIndex() == index && tutorial->IsStepShown();
        });
        Step(0.6);
        const QQuickItem* text = See("tutorialText");
        // The tutorial's text keys begin with "tuto_", as tuto_quiz_mode_class_title does, so
        // words that begin so would be a key shown in place of its translation.
        EXPECT_FALSE(tutorial->Text().startsWith("tuto_")) << tutorial->Text().toStdString();
        // A step without a target points at nothing, so there is no control to keep uncovered and
        // no pointer to look for.
        if (QQuickItem* target = tutorial->CurrentTutorialStep()->target) {
            // The control, the text and the pointer have different parents; only in scene
            // coordinates can their rectangles be compared.
            const QRectF control = target->mapRectToScene(target->boundingRect());
            const QRectF words = text->mapRectToScene(text->boundingRect());
            EXPECT_FALSE(words.intersects(control))
                << index << ' ' << Describe(words) << ' ' << Describe(control);
            const QQuickItem* pointer = See("tutorialPointer");
            const QRectF hand = pointer->mapRectToScene(pointer->boundingRect());
            EXPECT_FALSE(hand.intersects(control)) << index << ' ' << Describe(hand);
        }
        if (!shot.isEmpty()) {
            const QString language = LanguageManager::Get().CurrentLangName();
            for (const QSize screen : {squareScreen, wideScreen}) {
                Resize(screen);
                Step(1.2); // The pointer looks for its control again at each bounce.
                // For the shot "3-class" the wide picture is named quiz-tutorial-3-class-, then
                // the language's name, then -20x9.
                Shot("quiz-tutorial-" + shot + '-' + language + (screen == wideScreen ? "-20x9" : "-4x3"));
            }
            // Later taps and checks run at the standard size, whether or not this step took
            // pictures.
            Resize(standardScreen);
        }
    }
};

} // namespace

TEST_P(TutorialSteps, PointAtTheirControlsAndFollowTheChild)
{
    // Set before the scene shows, because the demo tiles fetch their texts once, when they are
    // made.
    LanguageManager::Get().SetLanguage(GetParam());
    ShowTutorialScene();
    AtStep(0, "0-join");
    Tap("joinClass");
    AtStep(1, "1-code");
    Type("class_code", "pkd79");
    Step(1);
    // Five of the six characters are not the code, so the tutorial stays where it is even after a
    // wait.
    EXPECT_EQ(tuto->tutorial->CurrentIndex(), 1);
    Type("class_code", "pkd798");
    AtStep(2);
    // A dialog closed before the code was accepted takes the tutorial back to the join button.
    Tap("cancel");
    AtStep(0);
    Tap("joinClass");
    Type("class_code", "PKD798");
    // Typing the code moves the tutorial on a second time only because m_codeSeen was lowered in
    // between, which LeaveTutoClass does.
    AtStep(2);
    Tap("class_join");
    AtStep(3, "3-class");
    Tap("lead:classes");
    AtStep(4, "4-course");
    Tap("lead:courses");
    AtStep(5);
    Tap("lead:quizzes");
    AtStep(6, "6-start");
    Tap("quiz_start");
    AtStep(7);
    Tap("quiz_show_answers");
    AtStep(8, "8-shown");
    // By step 8 the tutorial has tapped an answer itself, and by step 9 it has taken the tap back.
    // UndoTutoAnswer leaves SelectedButton as it was, so the same tile can be asked both times.
    EXPECT_TRUE(tuto->SelectedButton()->property("answer").value<AnswerButton*>()->IsSelected());
    AtStep(9, "9-choose");
    EXPECT_FALSE(tuto->SelectedButton()->property("answer").value<AnswerButton*>()->IsSelected());
    Choose({"a"});
    AtStep(10);
    Tap("quiz_submit");
    AtStep(11, "11-next");
    Tap("next");
    AtStep(12, "12-end");
    // Nothing is tapped here: the last step ends by itself.
    Until([this] { return !TutorialRuns(); });
    EXPECT_FALSE(FlagsRaised());
    EXPECT_TRUE(Session::player->infoPlayer.CheckTutoStep("quiz_mode"));
    See("quiz_show_answers"); // The second question, for the child alone.
}

// The language is the test's parameter, so the whole walk runs three times and each language's
// texts get their own overlap checks.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialSteps,
                         testing::Values(Constants::LANGFR, Constants::LANGEN, Constants::LANGIT));
