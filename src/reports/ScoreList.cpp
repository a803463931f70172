/*
 * Shows the child's scores as tiles borrowed from a pool. Both reports pass through Open, which
 * clears away the former list, and then start a coroutine that loads the content and adds the
 * tiles. A tile reads its own scores once it is set, so the list does not wait for them.
 */
#include "reports/ScoreList.h"

#include "accounts/Session.h"
#include "quiz/lobby/QuizGameManager.h"

void ScoreList::ShowClassReport()
{
    const ClassPtr classroom = QuizGameManager::Instance()->quizGame.currentClass;
    Open("Classe : " + classroom->name_class);
    StartCoroutine(ListCourses(classroom));
}

void ScoreList::ShowCourseReport()
{
    const CoursePtr course = QuizGameManager::Instance()->quizGame.currentCourse;
    Open("Cours : " + course->name_cours);
    StartCoroutine(ListQuizzes(course));
}

ReportElement* ScoreList::AddReport()
{
    QQuickItem* tile = reportObjectPool->GetObject();
    tile->setParentItem(reportObjectsParent);
    // The pool's item must contain a ReportElement, since findChild gives null otherwise and the
    // callers use the result directly.
    ReportElements << tile->findChild<ReportElement*>();
    return ReportElements.last();
}

void ScoreList::ClearReport()
{
    for (const ReportElement* element : std::exchange(ReportElements, {})) {
        reportObjectPool->ReturnObject(element->Item());
        element->Item()->setParentItem(nullptr); // So that it comes last when it is used again.
    }
}

void ScoreList::Open(const QString& title)
{
    // The former listing is stopped before the tiles are cleared; it would otherwise go on adding
    // its own to the new list.
    StopAllCoroutines();
    // A failed load hides the list, so each opening has to show it again.
    SetActive(true);
    ClearReport();
    childName = Session::player->Name + ' ' + Session::player->Firstname;
    courseName = title;
    emit titleChanged();
}

Routine ScoreList::ListCourses(ClassPtr classroom)
{
    QuizGameManager& hub = *QuizGameManager::Instance();
    const auto progress = hub.loadingBar->Hold();
    bool loaded = bool(co_await hub.doGetCourses(classroom));
    // The walk uses its own copy, which stays the same if the class's courses are replaced during
    // a wait.
    const QList<CoursePtr> courses = classroom->courses;
    for (qsizetype i = 0; loaded && i < courses.size(); ++i) {
        // Set takes the course's quizzes at once, so they must be loaded before the tile is made.
        // The first failure ends the loop.
        loaded = bool(co_await hub.doGetQuiz(courses[i], true));
        if (loaded)
            AddReport()->Set(courses[i]);
        hub.loadingBar->SetValue(hub.loadingBar->GetValue() + float(i) / float(courses.size()) * 100);
    }
    SetActive(loaded); // The hub's own notice of a failure lies underneath.
}

Routine ScoreList::ListQuizzes(CoursePtr course)
{
    if (!co_await QuizGameManager::Instance()->doGetQuiz(course, true)) {
        SetActive(false);
        co_return;
    }
    for (const QuizPtr& quiz : course->quizs)
        AddReport()->Set(quiz);
}
