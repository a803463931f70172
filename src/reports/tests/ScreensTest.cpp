/*
 * Drives the report screens, the teacher's tables and the export dialogs through QML and checks
 * what a user would see. Most tests call OpenClass, which fills the cloud, loads the lobby and the
 * report screens, and then puts the course and the class into the hub; the export tests load only
 * ExportDialogs.
 */
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "quiz/tests/QuizTest.h"
#include "reports/DisplayReportPanel.h"
#include "reports/RankProgress.h"
#include "reports/ResultsExport.h"
#include "reports/ScoreList.h"
#include "support/SmtpServer.h"
#include "support/TestServer.h"

namespace {

/// A class of one course and two quizzes of 3 points, of which Léa has played the first.
class Screens : public QuizTest
{
protected:
    /// "Pupil 10" to "Pupil 39", enough to scroll every view.
    QStringList ThirtyPupils()
    {
        // Two-digit numbers, so that no pupil's label is the beginning of another's.
        QStringList members;
        for (int i = 10; i < 40; ++i) {
            members << QString::number(i);
            cloud.Put("Users/" + members.last(), {{"name", "Pupil"}, {"firstName", members.last()}});
        }
        return members;
    }

    // `members` are the ids of the class's students; a test that needs their Users documents puts
    // them in the cloud before calling this.
    void OpenClass(const QStringList& members)
    {
        cloud.Put("Courses/course", {{"name", "Course"}, {"classroomId", "class"}});
        for (const QString id : {"one", "two"}) {
            cloud.Put("Games/" + id,
                      {{"name", id}, {"courseId", "course"}, {"createdByUserId", "x"}, {"description", "x"}});
            cloud.Put("Games/" + id + "/Questions/q", {{"points", 3}, {"publishQuestionInGame", true}});
        }
        // Two attempts at one quiz, of which the better, 2, must count. With 3 points in each quiz
        // that is 2 of 6, which the report shows as 20/60.
        cloud.Put("StudentAnswers/a", {{"gameId", "one"}, {"studentId", "lea"}, {"point", 2}});
        cloud.Put("StudentAnswers/b", {{"gameId", "one"}, {"studentId", "lea"}, {"point", 1}});
        LoadQml(R"(import Pavira.Accounts; import Pavira.Audio; import Pavira.Quiz; import Pavira.Reports
            Item {
                InputManager {}
                SceneAudio { id: audio }
                Lobby { id: lobby; player: player; music: audio.musicManager }
                QuizPlayer { id: player }
                ReportScreens { hub: lobby.hub }
                ScorePanel {}
                ParentalGateView {}
            })");
        hub = QuizGameManager::Instance();
        Step();
        WaitUntilGone("loadingBar");
        // One shared Course is both the current course and the class's only one. Its quizOrder has
        // to repeat the ids stored above.
        hub->quizGame.currentCourse = std::make_shared<Course>(
            Course{.id_cours = "course", .name_cours = "Course", .quizOrder = {"one", "two"}});
        hub->quizGame.currentClass = std::make_shared<Class>(
            Class{.id_class = "class", .courses = {hub->quizGame.currentCourse}, .studentsId = members});
    }
};

TEST_F(Screens, NoReportOpensOnPartialResults)
{
    OpenClass({"lea"});
    // A different request fails on each pass. Whichever it is, the user gets the message, and
    // neither the report nor the loading bar stays up.
    for (int request = 1; request <= 5; ++request) {
        cloud.FailRequest(request, 403);
        hub->ShowReportPanel(true);
        See("quiz_load_failed");
        EXPECT_FALSE(IsShown("reportPanel") || IsShown("loadingBar")) << request;
        Tap("ok");
        WaitUntilGone("quiz_load_failed");
    }
    // With no new failure arranged the same call succeeds, so the failed attempts have left
    // nothing behind that blocks it.
    hub->ShowReportPanel(true);
    See("20/60");
    // A single member fills the first place only.
    EXPECT_EQ(Get<DisplayReportPanel>()->podium.mid(1), QStringList({"-", "-"}));
}

TEST_F(Screens, AtHomeOnlyTheChildIsLoadedAndThereIsNoPodium)
{
    Settings::Get().SetString("quiz_location", "home");
    cloud.Put("Users/tom", {{"type", "student"}});
    OpenClass({"tom"});
    hub->ShowReportPanel(true);
    See("20/60");
    // The one user loaded is the child at play, whose 20/60 the report shows; tom, the class's
    // only member, is left out.
    EXPECT_EQ(hub->results.SelectedClassUsers.size(), 1);
    EXPECT_TRUE(Get<DisplayReportPanel>()->podium.isEmpty());
}

TEST_F(Screens, TheHeadersAndTheNamesStayInViewWhileTheTableScrolls)
{
    OpenClass(ThirtyPupils());
    // Eight more columns make the table wide enough to scroll sideways as well as down.
    for (int i = 0; i < 8; ++i) {
        const QString id = QString("Extra%1").arg(i);
        hub->quizGame.currentClass->courses
            << std::make_shared<Course>(Course{.id_cours = id, .name_cours = id});
    }
    hub->ShowTeacherPanel();
    const QPoint corner = PointOf(See("my_students"));
    const QPoint header = PointOf(Find("Extra1"));
    const QPoint name = PointOf(Find("Pupil 15"));

    // One drag pulls the table both ways, 300 to the left and 200 up. The headers may follow only
    // sideways, the names only vertically, and the corner not at all.
    Drag({900, 600}, {600, 400});
    Step(3);
    EXPECT_EQ(PointOf(Find("my_students")), corner);
    EXPECT_EQ(PointOf(Find("Extra1")).y(), header.y());
    EXPECT_LT(PointOf(Find("Extra1")).x(), header.x());
    EXPECT_EQ(PointOf(Find("Pupil 15")).x(), name.x());
    EXPECT_LT(PointOf(Find("Pupil 15")).y(), name.y());
}

/// Whether the row or tile that holds `item`, a child of a `cellParent`, is either whole in its view or out
/// of it.
bool WholeOrHidden(const QQuickItem* item, const char* cellParent)
{
    // Climbs from the label to the whole cell, the item directly inside `cellParent`, since a
    // label may be whole where its row is cut.
    while (item->parentItem() && !item->parentItem()->inherits(cellParent))
        item = item->parentItem();
    const QQuickItem* view = item;
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    QRectF area = view->boundingRect();
    if (item->parentItem()->inherits("QQuickColumn"))
        area.setTop(item->parentItem()->y()); // The table's rows pass under its headers.
    const QRectF shown = view->mapRectToScene(area);
    const QRectF cell = item->mapRectToScene(item->boundingRect());
    // Compared in scene coordinates, with half a pixel of slack. In a view from 100 to 500, a cell
    // at 460 to 500 is whole and one at 500 to 540 is out of view, but one at 480 to 520 is cut
    // and fails.
    const bool inside = cell.top() >= shown.top() - 0.5 && cell.bottom() <= shown.bottom() + 0.5;
    return inside || cell.top() >= shown.bottom() - 0.5 || cell.bottom() <= shown.top() + 0.5;
}

TEST_F(Screens, TheTableAndTheTilesShowWholeRowsOnEveryScreen)
{
    const QStringList members = ThirtyPupils();
    OpenClass(members);
    hub->ShowTeacherPanel();
    See("my_students");
    // The class tab has rows in a Column and the students tab has tiles in a Grid. The tiles write
    // the names in capitals, hence the two spellings below.
    for (const auto& [tab, cellParent] :
         {std::pair("teacher_tab_class", "QQuickColumn"), {"teacher_tab_students", "QQuickGrid"}}) {
        Tap(tab);
        for (const QSize screen : {wideScreen, squareScreen}) {
            Resize(screen);
            Render();
            for (const bool scrolled : {false, true}) {
                if (scrolled) {
                    Drag({500, 600}, {500, 470});
                    Step(3);
                }
                // Goes through every pupil, not just those in view, as the cell to catch is one
                // cut at either edge.
                for (const QString& member : std::as_const(members)) {
                    const QQuickItem* name =
                        Find(tab == QString("teacher_tab_class") ? "Pupil " + member : "PUPIL " + member);
                    // Ends the test when a name is not found, as WholeOrHidden dereferences the
                    // item.
                    ASSERT_TRUE(name) << member.toStdString();
                    EXPECT_TRUE(WholeOrHidden(name, cellParent))
                        << tab << ' ' << screen.width() << ' ' << scrolled << ' ' << member.toStdString();
                }
            }
        }
    }
}

TEST_F(Screens, AChildOutsideTheClassGetsAnEmptyReport)
{
    // With no members, the child at play is outside the class even though scores are stored for
    // the quiz.
    OpenClass({});
    hub->ShowReportPanel(true);
    See("report_not_member");
}

TEST_F(Screens, TheScoreListTruncatesTheBestScoreAndSkipsTheUnplayed)
{
    OpenClass({"lea"});
    auto* list = Get<ScoreList>();
    list->ShowCourseReport();
    // 2 of 3 is 66.67, cut to 66 and not rounded to 67.
    See("66 %");
    ASSERT_EQ(list->ReportElements.size(), 2);
    EXPECT_EQ(list->ReportElements[1]->percentage, "");
    list->ShowClassReport();
    // Still 66, and not the 33 that 2 of 6 would give: the unplayed quiz does not weigh on the
    // course's figure. The one element is the course.
    See("66 %");
    EXPECT_EQ(list->ReportElements.size(), 1);
}

TEST_F(Screens, RankProgressRunsFromOneThresholdToTheNext)
{
    // Comparing floats exactly works here because 0, 0.5 and 1 have exact binary values.
    for (const auto& [points, progress] : {std::pair(5, 0.f), {10, 0.5f}, {70, 1.f}})
        EXPECT_EQ(RankProgress::Of(points, RankLabelsConfig::Standard()).progress, progress);
}

TEST_F(Screens, TheExportsEndingFollowsTheLanguage)
{
    LoadQml("import Pavira.Reports; ExportDialogs {}");
    auto* exporter = Get<ResultsExport>();
    // Emitting the signal by hand brings up the dialog without running an export.
    emit exporter->ended(ResultsExport::Sent, "teacher@example.org");
    See("export_sent");
    LanguageManager::Get().SetLanguage(Constants::LANGEN);
    // The open dialog survives the change of language and keeps the address it was given.
    See("export_sent");
    See("teacher@example.org");
    Tap("ok");
    emit exporter->ended(ResultsExport::Failed, {});
    See("export_failed");
    See("export_failed_note");
}

TEST_F(Screens, AfterAFailedHebrewDateTheExportAsksForNoMoreAndSaysSo)
{
    // Atomic, as the server's handler runs on another thread than the test.
    std::atomic<int> asked = 0;
    TestServer converter;
    converter.Get("/converter/", [&](const httplib::Request&, httplib::Response& response) {
        // Only the second request fails: the first shows a date that arrives, and the count
        // afterwards shows whether the export gave up.
        if (++asked == 2)
            response.status = 504;
        else
            response.set_content(R"({"hy": 5775, "hm": "Adar", "hd": 17})", "application/json");
    });
    Deployment::Get().calendarOrigin = converter.Url();
    SmtpServer server;
    Deployment::Get().smtp = server.account;
    LoadQml("import Pavira.Reports; ExportDialogs {}");
    auto* exporter = Get<ResultsExport>();

    // The first has no birthday, as stored: there is nothing to ask for, and nothing has failed.
    QList<StudentClassroomResults> students(5);
    for (qsizetype i = 0; i < students.size(); ++i)
        students[i].student = std::make_shared<User>(
            User{.name_user = QString::number(i),
                 .birthday = i ? QDateTime({2015, 3, 7}, {10, 0}) : QDate(1, 1, 1).startOfDay(Qt::UTC)});
    exporter->Export({}, students);
    See("export_sent");
    // Of the four students with a birthday, the first is converted, the second fails and the last
    // two are never asked about.
    EXPECT_EQ(asked, 2);
    const auto lines =
        QByteArray::fromBase64(server.NextMail()["attachments"][0]["base64"].toString().toLatin1())
            .split('\n');
    // A header and five students. The byte-order mark stands before the header, so the lines
    // checked below begin with the name.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("0,,,,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("1,,3/7/2015,17 Adar 5775,"));
    // The last three keep their ordinary date and have an empty Hebrew one.
    for (const QByteArray& line : lines.mid(3))
        EXPECT_TRUE(line.contains(",3/7/2015,,")) << line.toStdString();
    See("export_hebrew_dates_missing");
    Shots("export-hebrew-dates-missing");

    // The next export starts afresh.
    Tap("ok");
    WaitUntilGone("export_sent");
    // Makes the next request the third, which the converter answers.
    asked = 2;
    exporter->Export({}, students.mid(0, 2));
    See("export_sent");
    EXPECT_FALSE(IsShown("export_hebrew_dates_missing"));
}

} // namespace
