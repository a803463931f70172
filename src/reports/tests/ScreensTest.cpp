#include "quiz/tests/QuizTest.h"
#include "reports/DisplayReportPanel.h"
#include "reports/RankProgress.h"
#include "reports/ScoreList.h"

namespace {

/// A class of one course and two quizzes of 3 points, of which Léa has played the first.
class Screens : public QuizTest
{
protected:
    void OpenClass(const QStringList& members)
    {
        cloud.Put("Courses/course", {{"name", "Course"}, {"classroomId", "class"}});
        for (const QString id : {"one", "two"}) {
            cloud.Put("Games/" + id,
                      {{"name", id}, {"courseId", "course"}, {"createdByUserId", "x"}, {"description", "x"}});
            cloud.Put("Games/" + id + "/Questions/q", {{"points", 3}, {"publishQuestionInGame", true}});
        }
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
        hub->quizGame.currentCourse = std::make_shared<Course>(
            Course{.id_cours = "course", .name_cours = "Course", .quizOrder = {"one", "two"}});
        hub->quizGame.currentClass = std::make_shared<Class>(
            Class{.id_class = "class", .courses = {hub->quizGame.currentCourse}, .studentsId = members});
    }
};

TEST_F(Screens, NoReportOpensOnPartialResults)
{
    OpenClass({"lea"});
    for (int request = 1; request <= 5; ++request) {
        cloud.FailRequest(request, 403);
        hub->ShowReportPanel(true);
        See("quiz_load_failed");
        EXPECT_FALSE(IsShown("reportPanel") || IsShown("loadingBar")) << request;
        Tap("ok");
        WaitUntilGone("quiz_load_failed");
    }
    hub->ShowReportPanel(true);
    See("20/60");
    EXPECT_EQ(Get<DisplayReportPanel>()->podium.mid(1), QStringList({"-", "-"}));
}

TEST_F(Screens, AChildOutsideTheClassGetsAnEmptyReport)
{
    OpenClass({});
    hub->ShowReportPanel(true);
    See("report_not_member");
}

TEST_F(Screens, TheScoreListTruncatesTheBestScoreAndSkipsTheUnplayed)
{
    OpenClass({"lea"});
    auto* list = Get<ScoreList>();
    list->ShowCourseReport();
    See("66 %");
    ASSERT_EQ(list->ReportElements.size(), 2);
    EXPECT_EQ(list->ReportElements[1]->percentage, "");
    list->ShowClassReport();
    See("66 %");
    EXPECT_EQ(list->ReportElements.size(), 1);
}

TEST_F(Screens, RankProgressRunsFromOneThresholdToTheNext)
{
    for (const auto& [points, progress] : {std::pair(5, 0.f), {10, 0.5f}, {70, 1.f}})
        EXPECT_EQ(RankProgress::Of(points, RankLabelsConfig::Standard()).progress, progress);
}

} // namespace
