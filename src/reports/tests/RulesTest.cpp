/*
 * Checks the scoring, ranking, sorting and CSV rules on one small class of two courses and four
 * students. The fixture runs stored answers through GetAllStudentsResults, and the tests compare
 * the outcome with fixed figures. Googletest builds the fixture afresh for each test, so a test
 * may reorder or replace students without affecting the next.
 */
#include "reports/rules/Grade.h"
#include "reports/rules/ReportFunctions.h"
#include "reports/rules/ResultsCsv.h"

namespace {

/// Course A has 6 points in a1, and a0 without any. Course B has 4 in the hidden b1 and 6 in b2.
class Grading : public testing::Test
{
protected:
    Grading()
    {
        data.SelectedClass = std::make_shared<Class>();
        data.SelectedClass->courses = {
            std::make_shared<Course>(Course{.id_cours = "a", .name_cours = "A", .quizOrder = {"a0", "a1"}}),
            std::make_shared<Course>(Course{.id_cours = "b", .name_cours = "=B", .quizOrder = {"b1", "b2"}})};
        for (const char* id : {"a0", "a1", "b2"})
            data.SelectedClassQuizz << std::make_shared<Quiz>(Quiz{.id_quiz = id, .name_quiz = id});
        // b1 has questions but no Quiz above, which is what makes it hidden: its 4 points count in
        // the totals, yet it gets no column.
        for (const auto& [id, points] : {std::pair("a1", 2), {"a1", 4}, {"b1", 4}, {"b2", 6}}) {
            QuestionData question;
            question.gameId = id;
            question.pointsAddedForCorrectAnswer = points;
            data.SelectedClassQuestions << question;
        }
        for (const char* id : {"ann", "bob", "cat", "dan"})
            data.SelectedClassUsers << User{.documentId = id, .name_user = id};
        // The best is ann's second attempt of three, so taking the first or the last would show.
        // cat has a played 0, and dan has no answer at all.
        students = ReportFunctions::GetAllStudentsResults(data.SelectedClass, data.SelectedClassUsers,
                                                          data.SelectedClassQuestions,
                                                          {{"a1", "ann", 2},
                                                           {"a1", "ann", 4},
                                                           {"a1", "ann", 3},
                                                           {"b1", "bob", 1},
                                                           {"b2", "bob", 3},
                                                           {"b2", "cat", 0}});
    }

    QString Order() const
    {
        QString initials;
        for (const auto& results : students)
            initials += results.student->name_user.front();
        return initials;
    }

    ClassResults data;
    QList<StudentClassroomResults> students;
};

TEST_F(Grading, TheBestScoreCountsAgainstEveryCourse)
{
    const auto& ann = students[0];
    EXPECT_EQ(ann.courseResults[0].quizResults.size(), 1);
    // 4 of the class's 16 points: 6 in a1, 4 in b1 and 6 in b2, played or not.
    EXPECT_EQ(ann.PercentSuccess(), 25);
    EXPECT_EQ(ann.MaxPointsOfCompleted(), 6);
    EXPECT_TRUE(students[2].CompletedAtLeastOneQuiz());
    // b2 was played but b1 was not, which leaves course B incomplete.
    EXPECT_FALSE(students[2].CompletedAtLeastOneCourse());
    EXPECT_FALSE(students[3].CompletedAtLeastOneQuiz());

    Culture::Set("fr-FR");
    const Grade grade = Grade::Of(ann.courseResults[0].Total(), RankLabelsConfig::Standard());
    // The texts show 4 of 6 with the decimal comma of the culture set above, and the points times
    // ten.
    EXPECT_EQ(grade.percentText, "66,67%");
    EXPECT_EQ(grade.pointsText, "40/60");
    EXPECT_EQ(Grade::Of(ann.courseResults[1].Total(), RankLabelsConfig::Standard()).percentText, "-");
}

TEST_F(Grading, TheViewerWinsATie)
{
    // ann and bob tie at 4 points. dan has none, so being the viewer changes nothing, and in
    // course B bob's 4 beat ann's 0.
    EXPECT_EQ(ReportFunctions::Standings(students, {}, "bob")[0].student->documentId, "bob");
    EXPECT_EQ(ReportFunctions::Standings(students, {}, "dan")[0].student->documentId, "ann");
    EXPECT_EQ(ReportFunctions::Standings(students, "b", "ann")[0].student->documentId, "bob");
}

TEST_F(Grading, SortsAreStableAndPutTheUnplayedBelowZero)
{
    const ResultsTable table(data, {});
    table.Sort(students, ResultsTable::Average, true);
    // dan is unplayed, cat has a played 0, and ann and bob tie at 25 and keep their order.
    EXPECT_EQ(Order(), "dcab");
    table.Sort(students, ResultsTable::Name, false);
    table.Sort(students, ResultsTable::TotalPoints, false);
    // The name sort left "dcba", so the tie at 4 points now has bob first.
    EXPECT_EQ(Order(), "bacd");
    ResultsTable(data, "b").Sort(students, ResultsTable::FirstGrade, false);
    // b2 is the first grade, as b1 has no column. cat's played 0 beats the unplayed ann and dan,
    // who keep the order of the last sort.
    EXPECT_EQ(Order(), "bcad");
}

TEST_F(Grading, EveryCsvValueStandsUnderItsHeader)
{
    const auto key = [](const QString& text) { return text; };
    const ResultsTable ofClass(data, {});
    EXPECT_EQ(ResultsCsv::Header(ofClass, key).section(',', 8), "total_points,A %,A,'=B %,'=B");
    EXPECT_EQ(ResultsCsv::Line(ofClass, students[0], {}), "ann,,,,,,,25%,4,66.67%,4/6,-,-");
    EXPECT_EQ(ResultsCsv::Line(ofClass, students[3], {}), "dan,,,,,,,-,-,-,-,-,-");
    const ResultsTable ofCourse(data, "b");
    EXPECT_EQ(ResultsCsv::Header(ofCourse, key).section(',', 9), "b2 %,b2");
    // 40% is 4 of 10: the overall still counts b1, which has no column of its own.
    EXPECT_EQ(ResultsCsv::Line(ofCourse, students[1], {}), "bob,,,,,,,40%,4,50%,3/6");
}

TEST_F(Grading, TypedTextCannotRunInASpreadsheetOrBreakALine)
{
    // Each text gives the seven personal fields. Commas, line feeds and carriage returns bring
    // quotes, a tab does not, and the apostrophe goes inside the quotes.
    const std::pair<User, const char*> cases[] = {
        {{.name_user = "=1,2", .firstname_user = "a\nb", .gan = "none"}, "\"'=1,2\",\"a\nb\",,,,,"},
        {{.email_user = "@x", .phoneNumber = "+33 6 12-34", .gan = "-g"}, ",,,,'@x,+33 6 12-34,'-g"},
        {{.phoneNumber = "+1+cmd|x"}, ",,,,,'+1+cmd|x,"},
        {{.name_user = "\t=1", .firstname_user = "\r=1", .phoneNumber = "\t+1"},
         "'\t=1,\"'\r=1\",,,,'\t+1,"}};
    for (const auto& [user, fields] : cases) {
        students[3].student = std::make_shared<User>(user);
        // A default table has no headers, so only the two overall fields follow, and dan's results
        // leave both as dashes.
        EXPECT_EQ(ResultsCsv::Line({}, students[3], {}), QString(fields) + ",-,-");
    }
}

} // namespace
