/*
 * Drives the lobby by taps and typed text against a test cloud, then checks the tiles, the log and
 * the stored documents. The fixture holds a school with the class "cp" and its course "maths". A
 * test adds its own documents before it opens the list that reads them, since a list shows what
 * was stored at that time. "lea" is the child who plays, and "tom" is another child whose data
 * must neither show nor change.
 */
#include "QuizTest.h"
#include "quiz/lobby/AMenuElement.h"
#include "support/Controls.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Lobby : public QuizTest
{
protected:
    Lobby()
    {
        cloud.Put("Organisations/school", {{"type", "school"}});
        Add("Classrooms/cp",
            R"("organisationId": "school", "students": {"lea": "student", "tom": "student"})");
        Add("Courses/maths", R"("classroomId": "cp")");
    }

    /// A class, a course or a quiz, named after its id.
    /// Named after its id unless given a name.
    void Add(const QString& path, const QString& members, const QString& name = {})
    {
        // The members land inside the object after a comma, so they must not be empty and need no
        // braces of their own.
        cloud.PutJson(path, QString(R"({"name": "%1", "createdByUserId": "author", "description": "", %2})")
                                .arg(name.isEmpty() ? path.section('/', 1) : name, members)
                                .toUtf8());
    }

    void AddQuestion(const QString& path, const QString& members)
    {
        // The question is complete and playable as it stands; the members add what a test is
        // about, such as points or a sound.
        cloud.PutJson("Games/" + path, QString(R"({"type": "multiple", "statement": "?", "feedbacks": [],
            "answers": [{"answerId": "a", "answer": "A", "isCorrectAnswer": true}], %1})")
                                           .arg(members)
                                           .toUtf8());
    }

    void OpenQuizList()
    {
        ShowScene();
        Tap("cp");
        Tap("maths");
        See("cp - maths");
        Settle();
    }

    /// One property of each tile of a list.
    QStringList Tiles(const char* list, const char* property = "text") const
    {
        // Reads the list property of the hub, not the screen, so tiles that are scrolled out of
        // view count too.
        QStringList values;
        for (const QVariant& element : hub->property(list).toList())
            values << element.value<QObject*>()->property(property).toString();
        return values;
    }

    QStringList Students(const QString& classId)
    {
        // Membership is written in the background, so the document is read only after requests
        // have settled.
        Settle();
        return cloud.Read("Classrooms/" + classId)["students"].ToMap().keys();
    }
};

} // namespace

TEST_F(Lobby, AChildSeesItsOwnClassesAndIsMadeAMemberOfTheOpenOnes)
{
    Add("Classrooms/closed", R"("organisationId": "school", "students": {"tom": "student"})");
    Add("Classrooms/open",
        R"("organisationId": "school", "alwaysShow": true, "students": {"tom": "student"})");
    // Written without Add, which would give it a name.
    cloud.PutJson("Classrooms/nameless", R"({"organisationId": "school", "alwaysShow": true})");
    cloud.Put("Organisations/home", {{"type", "home"}});
    Add("Classrooms/kitchen", R"("organisationId": "home")");

    ShowScene();
    EXPECT_THAT(Tiles("classesElements"), ElementsAre("cp", "open"));
    EXPECT_TRUE(log.Has(R"(nameless is left out: "name" is missing)"));
    EXPECT_TRUE(log.Has("Starts playing : Ecole"));
    // "alwaysShow" makes the class open: "lea" was not in it, sees it, and is now stored beside
    // "tom". The closed class stays as it was.
    EXPECT_THAT(Students("open"), ElementsAre("lea", "tom"));
    EXPECT_THAT(Students("closed"), ElementsAre("tom"));

    Settings::Get().SetString("quiz_location", "home");
    Close();
    ShowScene();
    // The kitchen class has neither "alwaysShow" nor students, yet in an organisation of type
    // "home" it is shown and the child is added.
    EXPECT_THAT(Tiles("classesElements"), ElementsAre("kitchen"));
    EXPECT_THAT(Students("kitchen"), ElementsAre("lea"));
}

TEST_F(Lobby, AYouthMovementWithoutClassesSaysSoAndAsksForTheOrganisation)
{
    Settings::Get().SetString("quiz_location", "youthMovement");
    ShowScene();
    See("no_gan");
    Shots("quiz-no-class");

    const QSignalSpy asked(hub, &QuizGameManager::organisationRequested);
    for (const char* gan : {"", "Aviv"}) {
        Session::player->Gan = gan;
        hub->GetOrga();
        WaitUntilGone("loadingBar");
    }
    // Two calls give one signal: whether the organisation is asked for depends on the child's Gan.
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(Lobby, OnlyTheCodeOfExactlyOneClassJoinsItAndLeavingTouchesNothingElse)
{
    Add("Classrooms/club",
        R"("organisationId": "school", "password": "Club", "students": {"tom": "student"})");
    // Both classes share one password, so the code "twin" fits two classes and must join neither.
    for (const QString twin : {"one", "two"})
        Add("Classrooms/" + twin, R"("organisationId": "school", "password": "twin")");
    ShowScene();
    Tap("joinClass");
    // "club" differs from the stored "Club" by its capital alone, and "twin" is ambiguous. Each
    // has to end in the error text.
    for (const char* code : {"club", "twin"}) {
        Type("class_code", code);
        Tap("class_join");
        See("errorText");
        WaitUntilGone("loadingBar");
    }
    Shots("quiz-join");
    EXPECT_THAT(Tiles("classesElements"), ElementsAre("cp"));

    Type("class_code", "Club");
    Tap("class_join");
    WaitUntilGone("class_code");
    WaitUntilGone("loadingBar");
    EXPECT_THAT(Students("club"), ElementsAre("lea", "tom"));

    Tap("club");
    Tap("class_leave");
    // Forgets the requests made so far, so that the check on Requests() below sees just those of
    // leaving.
    cloud.Reset();
    Tap("quiz_leave");
    See("classes");
    EXPECT_THAT(Tiles("classesElements"), ElementsAre("cp"));
    EXPECT_THAT(Students("club"), ElementsAre("tom"));
    // A request that wrote back the whole student map would name "tom", and could undo a change
    // made to his entry meanwhile.
    EXPECT_THAT(cloud.Requests().filter("tom"), IsEmpty());
}

TEST_F(Lobby, CoursesAreFilteredAndOrderedAndOnlyATeacherGetsThePanel)
{
    // Left open at the end, without a closing brace, so that the class "mine" can append its
    // teachers.
    const QString cp =
        R"("organisationId": "school", "alwaysShow": true, "coursesOrder": ["music", "maths"])";
    Add("Classrooms/cp", cp);
    // The signed-in parent is a teacher of this class, which is what brings up the panel.
    Add("Classrooms/mine", cp + QString(R"(, "teachers": {"%1": true})").arg(Session::parent->id_parent));
    Add("Courses/art", R"("classroomId": "cp")");
    Add("Courses/hidden", R"("classroomId": "cp", "kidsCanSeeCourseInClassroom": false)");
    // No file is stored for this cover; the course must be listed all the same.
    Add("Courses/music", R"("classroomId": "cp", "coverImage": {"id": "lost"})");

    ShowScene();
    Tap("cp");
    See("courses");
    // The listed courses come first in the class's order, "art" follows because the order does not
    // name it, and "hidden" is left out.
    EXPECT_THAT(Tiles("coursesElements"), ElementsAre("music", "maths", "art"));
    EXPECT_FALSE(IsShown("class_teacher_panel"));
    Settle();
    ExpectChildSizedControls(window->contentItem(), "a class's courses");

    PressBack();
    Tap("mine");
    // The order of "mine" names "music" and "maths", but both belong to "cp". An entry in the
    // order does not make a course part of a class.
    See("no_course");
    See("class_teacher_panel");
    Settle();
    ExpectChildSizedControls(window->contentItem(), "a teacher's class");
    Shots("quiz-teacher-class");
}

TEST_F(Lobby, ATileShowsTheBestResultOverAllItsQuestions)
{
    // Each row has a quiz id, its name, the points of each of its two questions, and the results
    // stored for "lea". An empty FieldValue stands for an attempt without a result.
    const std::tuple<QString, QString, int, FieldList> quizzes[] = {
        {"a-best", "Au jardin", 10, {3, 14}},
        {"b-nothing-right", "Dans la savane", 10, {0}},
        {"c-left-early", "Fruits et légumes", 100, {FieldValue()}},
        {"d-too-high", "Je sais compter", 10, {21}},
        {"e-no-points", "Les formes", 0, {0}},
        {"f-never-played", "Sous la mer", 10, {}}};
    for (const auto& [id, name, points, scores] : quizzes) {
        Add("Games/" + id, R"("courseId": "maths")", name);
        AddQuestion(id + "/Questions/1", QString(R"("points": %1)").arg(points));
        // Not published, but its points still count in the total, so a quiz of 10 points a
        // question is out of 20.
        AddQuestion(id + "/Questions/2",
                    QString(R"("points": %1, "publishQuestionInGame": false)").arg(points));
        for (const FieldValue& point : scores) {
            // The result is part of the document id, so the two attempts at "a-best" do not
            // overwrite each other.
            cloud.Put("StudentAnswers/" + id + point.ToText(),
                      {{"gameId", id}, {"studentId", "lea"}, {"point", point}});
        }
    }
    Add("Games/hidden", R"("courseId": "maths", "gameIsAvailableForKids": false)");
    // A full score by another child must leave the tile of "f-never-played" empty.
    cloud.Put("StudentAnswers/toms", {{"gameId", "f-never-played"}, {"studentId", "tom"}, {"point", 20}});

    OpenQuizList();
    // The best of 3 and 14 is 14 of 20, thus 70 %. A result of 0 shows as "0 %", while no result,
    // 21 of 20, or a total of 0 shows nothing.
    EXPECT_THAT(Tiles("quizsElements", "percentage"), ElementsAre("70 %", "0 %", "", "", "", ""));
    EXPECT_THAT(Tiles("quizsElements", "stars"), ElementsAre("3", "0", "0", "0", "0", "0"));
    Step(1);
    Shots("quiz-list-long");
}

TEST_F(Lobby, APricedQuizIsPaidForOnceAndAnUnknownTierIsNotSold)
{
    Add("Games/priced", R"("courseId": "maths", "pricingCategory": "level3")", "Les fêtes");
    // Tier names are matched with their case: "Level1" is no known tier, so the quiz stays locked
    // at whatever price.
    Add("Games/strange", R"("courseId": "maths", "pricingCategory": "Level1")", "Le tour de l'année");
    Session::player->Money = 150;
    OpenQuizList();
    Tap("Les fêtes");
    See("unlock_not_enough");
    Shots("quiz-not-enough");
    // Called directly, past the dialog, to show that Unlock itself refuses when 150 is too little.
    hub->unlockQuiz->Unlock();
    PressBack();
    WaitUntilGone("unlock_not_enough");

    Session::player->Money = 450;
    Tap("Le tour de l'année");
    See("unlock_not_for_sale");
    hub->unlockQuiz->Unlock();
    Tap("ok");
    WaitUntilGone("unlock_not_for_sale");

    Tap("Les fêtes");
    // The position is kept because the button may be gone at the second tap, which then has to
    // land on the same spot without looking it up.
    const QPoint confirm = PointOf(See("unlock_confirm"));
    Tap(confirm);
    Tap(confirm);
    Settle();
    EXPECT_THAT(Tiles("quizsElements", "locked"), ElementsAre("false", "true"));
    const Child stored = Child::FromDocument(cloud.Read("Users/lea"));
    // 450 less one price of 200. A second charge for the second tap would leave 50.
    EXPECT_EQ(stored.Money, 250);
    EXPECT_THAT(stored.infoPlayer.unlockedQuizs, ElementsAre("priced"));
}

TEST_F(Lobby, NoQuizIsSoldToAChildWhoseGameStateCouldNotBeStored)
{
    Add("Games/priced", R"("courseId": "maths", "pricingCategory": "level3")");
    Session::player->Money = 450;
    // The child has enough money, so this flag alone is what blocks the sale.
    Session::player->infoPlayerRead = false;
    OpenQuizList();
    Tap("priced");
    See("unlock_not_for_sale");
    // Past the dialog again: neither the money nor the lock may change.
    hub->unlockQuiz->Unlock();
    Tap("ok");
    WaitUntilGone("unlock_not_for_sale");
    EXPECT_EQ(Session::player->Money, 450);
    EXPECT_THAT(Tiles("quizsElements", "locked"), ElementsAre("true"));
}

TEST_F(Lobby, AQuizLoadsOnceWithItsPlayableQuestionsInTheAuthorsOrder)
{
    // "5" names no stored question. Of the others, "2" is unpublished, "3" has an unusable sound
    // type and "unlisted" is not in the order, which leaves "4" and then "1".
    Add("Games/sums", R"("courseId": "maths", "questionsOrder": ["5", "4", "3", "2", "1"])");
    AddQuestion("sums/Questions/1", R"("statementAudioFile": {"id": "one", "type": "audio/mpeg"})");
    AddQuestion("sums/Questions/2", R"("publishQuestionInGame": false)");
    AddQuestion("sums/Questions/3", R"("statementAudioFile": {"id": "three", "type": "broken"})");
    // The type is good but no file is stored, so the question is kept without its sound, unlike
    // "3".
    AddQuestion("sums/Questions/4", R"("statementAudioFile": {"id": "lost", "type": "audio/mpeg"})");
    AddQuestion("sums/Questions/unlisted", R"("points": 1)");
    cloud.PutFile("QuestionStatement/one/audio-file", "sound");
    OpenQuizList();

    QStringList progress;
    QObject::connect(hub->loadingBar, &LoadingBar::changed, hub,
                     [&] { progress << hub->loadingBar->Text(); });
    auto* tile = hub->findChildren<AMenuElement*>().last();
    // The second select comes while the first is still loading and must not start another load.
    tile->Select();
    tile->Select();
    See("intro");
    // The lambda refers to a local list of this test, so it must be cut off before the test
    // returns.
    hub->loadingBar->disconnect(hub);

    const auto& questions = controller->CurrentRoundData().questions;
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0]->id_question, "4");
    EXPECT_EQ(questions[0]->questionAudio, "");
    // The second half of the stored type "audio/mpeg" is carried at the end of the URL.
    EXPECT_TRUE(questions[1]->questionAudio.startsWith("http") &&
                questions[1]->questionAudio.endsWith("$mpeg"));
    EXPECT_THAT(progress, testing::IsSupersetOf({"Quiz en chargement...", "Quiz 0/5 en chargement..."}));
    EXPECT_EQ(log.Count("WAIT"), 1);
    EXPECT_TRUE(log.Has("Starts playing : Quiz"));
}

TEST_F(Lobby, WhicheverReadFailsTheChildIsToldAndCanTryAgain)
{
    Add("Games/sums", R"("courseId": "maths")");
    AddQuestion("sums/Questions/1", R"("points": 1)");
    // The very first read fails, which leaves the lobby with the "quiz_try_again" button that the
    // first step below taps.
    cloud.FailRequest(1, 403);
    ShowScene();
    Tap("ok");
    WaitUntilGone("ok");

    // Each row has the control to tap, the number of reads behind that tap, and what appears when
    // they all succeed. A changed number of reads has to be changed here too.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"quiz_try_again", 2, "cp"}, {"cp", 1, "maths"}, {"maths", 2, "sums"}, {"sums", 2, "intro"}};
    for (const auto& [control, reads, next] : steps) {
        for (int failing = 1; failing <= reads; ++failing) {
            // Requests still under way would be counted by FailRequest and take the failure meant
            // for the tap.
            Settle();
            cloud.FailRequest(failing, 403);
            Tap(control);
            Tap("ok");
            WaitUntilGone("ok");
            EXPECT_FALSE(IsShown("loadingBar") || IsShown(next)) << control << failing;
        }
        // With no failure set, the same control now works and leads to the screen of the next row.
        Tap(control);
        See(next);
    }
}

// The class list shows big tiles in one column when the child asks, and keeps that choice for each place.
TEST_F(Lobby, EachPlaceKeepsTheChildsChoiceOfBigClassTiles)
{
    cloud.Put("Organisations/home", {{"type", "home"}});
    Add("Classrooms/kitchen", R"("organisationId": "home")");
    // See is called anew each time, since the tile may be rebuilt when the layout changes.
    const auto width = [this](const QString& tile) { return See(tile)->width(); };

    ShowScene();
    const double usual = width("cp");
    Tap("classes_bigger");
    EXPECT_GT(width("cp"), usual);
    Shots("quiz-classes-big");
    // "home" was never enlarged and shows its usual width; going back to "school" must bring its
    // big tiles back.
    for (const auto& [place, tile, big] : {std::tuple{"home", "kitchen", false}, {"school", "cp", true}}) {
        Settings::Get().SetString("quiz_location", place);
        ShowScene();
        EXPECT_EQ(width(tile) > usual, big) << place;
    }
    Tap("classes_smaller");
    EXPECT_EQ(width("cp"), usual);
}
