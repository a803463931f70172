/*
 * Builds one student's report from the results that the hub has loaded: a list of grades, the
 * class podium and the student's own place. Build recomputes these from the hub, then emits built;
 * a language change runs it again while the panel is active. Rank works from the points that the
 * last Build stored, and Capture saves a picture under the title that Build set.
 */
#include "reports/DisplayReportPanel.h"

#include "accounts/Session.h"
#include "foundation/Extension.h"
#include "platform/Wait.h"
#include "quiz/lobby/QuizGameManager.h"
#include "reports/RankProgress.h"
#include "reports/rules/Grade.h"

#include <QQuickWindow>

namespace {

QString NameOf(const User& student)
{
    return student.name_user.toUpper() + ' ' + Extension::FirstCharToUpper(student.firstname_user);
}

QString PercentOf(const ReportFunctions::Place& place)
{
    // The no-break space keeps the number and its percent sign on one line.
    return Grade::Number(place.percent) + QChar(QChar::Nbsp) + '%';
}

} // namespace

void DisplayReportPanel::Start()
{
    connect(&LanguageManager::Get(), &LanguageManager::languageChanged, this, [this] {
        if (IsActive())
            Build();
    });
}

void DisplayReportPanel::Build()
{
    const QuizGameManager& hub = *QuizGameManager::Instance();
    const ClassResults& loaded = hub.results;
    // A null course means a report on the whole class, with a grade per course; otherwise there is
    // a grade per quiz of that course. The class report comes when ShowCourse is set, and also
    // when the hub has no current course.
    const CoursePtr course = ShowCourse ? nullptr : hub.quizGame.currentCourse;
    const auto results =
        ReportFunctions::GetAllStudentsResults(loaded.SelectedClass, loaded.SelectedClassUsers,
                                               loaded.SelectedClassQuestions, loaded.SelectedClassAnswers);
    // `mine` points into `results` and may be its end, so it is followed only after isMember is
    // checked. A student who is not found gets no name, no points, no grades and no podium.
    const auto mine =
        std::ranges::find(results, StudentId, [](const auto& entry) { return entry.student->documentId; });

    title = course ? "Quizz : " + course->name_cours : "Classe : " + loaded.SelectedClass->name_class;
    isMember = mine != results.end();
    isPlayer = Session::player && Session::player->Id_joueur == StudentId;
    studentName = isMember ? NameOf(*mine->student) : QString();
    m_points = isMember ? mine->Points() : 0;
    grades.clear();
    podium.clear();
    if (isMember)
        AddGrades(*mine, course);
    if (isMember && !IsHome)
        BuildPodium(ReportFunctions::Standings(results, course ? course->id_cours : QString(), StudentId));
    emit built();
}

QVariant DisplayReportPanel::Rank() const
{
    return QVariant::fromValue(RankProgress::Of(m_points, RankLabelsConfig::Standard()));
}

void DisplayReportPanel::AddGrades(const StudentClassroomResults& mine, const CoursePtr& course)
{
    const auto add = [this](const QString& name, const Score& score) {
        grades << QVariant::fromValue(Grade::Of(score, RankLabelsConfig::Standard(), name));
    };
    if (!course) {
        for (const StudentCourseResults& results : mine.courseResults)
            add(results.course->name_cours, results.Total());
    } else if (const auto* ofCourse = mine.Course(course->id_cours)) {
        // The results carry only the quiz's id, so its name is looked up in the course; a result
        // whose quiz the course does not list is left out.
        for (const StudentQuizResults& results : ofCourse->quizResults) {
            const auto quiz = std::ranges::find(course->quizs, results.quizId, &Quiz::id_quiz);
            if (quiz != course->quizs.end())
                add((*quiz)->name_quiz, results.Total());
        }
    }
}

void DisplayReportPanel::BuildPodium(const QList<ReportFunctions::Place>& places)
{
    // Dashes fill the places that nobody takes: with two students the third entry stays "-".
    podium = {"-", "-", "-"};
    myPlace = 0;
    myRankText.clear();
    for (int i = 0; i < places.size(); ++i) {
        if (i < podium.size())
            podium[i] = NameOf(*places[i].student) + " : " + PercentOf(places[i]);
        if (places[i].student->documentId == StudentId) {
            // The place is the position in the list plus one, so students with equal percentages
            // still get different places. Someone at index 4 is fifth: absent from the podium, but
            // with a rank text that begins "5 - ". A place of 0 means that the student is not in
            // the list.
            myPlace = i + 1;
            const QString place = QString::number(myPlace) + " - " + PercentOf(places[i]);
            myRankText = LanguageManager::Get().GetText("my_rank", {place});
        }
    }
}

Routine DisplayReportPanel::Capture()
{
    co_await WaitForSecondsRealtime(0.15); // The button rises again first.
    // The whole window is grabbed, not just the panel, and the title is read after the wait.
    saver->Save(Item()->window()->grabWindow(), title);
}
