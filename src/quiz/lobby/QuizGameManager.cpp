/*
 * Runs the lobby: it loads classes, courses and quizzes in turn, shows each list as tiles, and
 * passes the chosen quiz to the controller and the state machine. A tile's tap comes back here as
 * a Select call, which records the choice in quizGame and starts the next load. List loads go
 * through StartLoad, so a new one stops the last, and Display switches the visible list once the
 * records are there. Joining or leaving a class ends in a full reload of the classes. Failed
 * requests go through Report.
 */
#include "quiz/lobby/QuizGameManager.h"

#include "accounts/Session.h"
#include "cloud/FirebaseSetup.h"
#include "foundation/ServiceLocator.h"
#include "quiz/Log.h"
#include "quiz/content/ContentLoader.h"
#include "quiz/content/Membership.h"
#include "quiz/content/QuizJson.h"
#include "quiz/lobby/ClassElement.h"
#include "quiz/lobby/CourseElement.h"
#include "quiz/lobby/QuizElement.h"
#include "quiz/tutorial/TutorialQuiz.h"
#include "shell/scenes/SceneSelector.h"

#include <QScopeGuard>

namespace {

// The task is a by-value parameter, so it lives in this coroutine's frame until it has finished.
// Its result can be dropped because the loads passed in have already reported their own failures.
Routine Own(Task<> task)
{
    (void)co_await std::move(task);
}

} // namespace

void QuizGameManager::Start()
{
    qCInfo(logQuiz).noquote() << localisation.name;
    // Money reads the child's coins directly, so the money property learns of a change only
    // through these two sources: a purchase and a run's score.
    connect(unlockQuiz, &UnlockQuiz::unlocked, this, &QuizGameManager::moneyChanged);
    connect(quizController, &QuizController::scoreChanged, this, &QuizGameManager::moneyChanged);
    GetOrga();
    if (!localisation.music.isEmpty())
        backgroundMusic->PlayMusicByName(localisation.music);
    if (IsHome())
        emit homeTutorialRequested();
}

void QuizGameManager::GetClasses(const QString& organisationId)
{
    // Runs beside a list load instead of replacing it. It only appends to Classes; the tiles stay
    // as they are until the class list is shown again.
    StartCoroutine(Own(doGetClass(organisationId)));
}

// The selected name changes at once, but the course list appears only when the load has succeeded,
// so a failure leaves the child on the list already shown.
void QuizGameManager::SelectClass(ClassPtr pClass)
{
    quizGame.currentClass = pClass;
    emit selectionChanged();
    StartLoad(doGetCourses(pClass));
}

void QuizGameManager::SelectCourse(CoursePtr pCourse)
{
    quizGame.currentCourse = pCourse;
    emit selectionChanged();
    StartLoad(doGetQuiz(pCourse, false));
}

Routine QuizGameManager::SelectQuiz(QuizPtr pQuiz)
{
    // The flag turns away a second tap while content is loading; the state machine's check turns
    // away taps once it has left idle.
    if (m_loadingQuiz || !stateMachine->IsIdle())
        co_return;
    m_loadingQuiz = true;
    // Clears the flag on every way out, a failed load included. The hub may be gone by then, hence
    // the guarded pointer.
    const auto loaded = qScopeGuard([hub = QPointer(this)] {
        if (hub)
            hub->m_loadingQuiz = false;
    });
    const auto progress = loadingBar->Hold();

    qCInfo(logQuiz) << "WAIT";
    const auto content = co_await ContentLoader::LoadContent(pQuiz, loadingBar);
    if (!content) {
        Report(content.error());
        co_return;
    }
    qCInfo(logQuiz) << "FINISH";

    // Has to be stored before PlayQuiz, because the controller takes the round to play from
    // loadedData.
    pQuiz->loadedData = *content;
    PlayQuiz(pQuiz);
    qCInfo(logQuiz) << "CALLED";
}

void QuizGameManager::PlayQuiz(const QuizPtr& pQuiz)
{
    quizGame.currentQuiz = pQuiz;
    EnterQuiz(pQuiz);
    backgroundMusic->JoinQuizMusic();
}

void QuizGameManager::SelectQuiz()
{
    if (const auto quiz = QuizFromJson(jsontest))
        EnterQuiz(*quiz);
    else
        Report(quiz.error());
}

void QuizGameManager::QuitQuiz()
{
    // The reload builds new tiles, and each new tile reads its best score again, so the run just
    // played can show.
    if (m_shownList == QuizList)
        SelectCourse(quizGame.currentCourse);
    if (!localisation.music.isEmpty())
        backgroundMusic->LeaveQuizMusic(localisation.music);
}

void QuizGameManager::Back()
{
    if (m_shownList == ClassList)
        BackToMenu();
    else
        Assign(m_shownList, List(m_shownList - 1), &QuizGameManager::shownListChanged);
}

void QuizGameManager::BackToMenu()
{
    ServiceLocator::GetService<SceneSelector>()->LoadScene("Menu");
}

QString QuizGameManager::SelectedClassName() const
{
    return quizGame.currentClass ? quizGame.currentClass->name_class : QString();
}

QString QuizGameManager::SelectedCourseName() const
{
    return quizGame.currentCourse ? SelectedClassName() + " - " + quizGame.currentCourse->name_cours
                                  : QString();
}

bool QuizGameManager::TeachesClass() const
{
    return quizGame.currentClass && quizGame.currentClass->HasTeacher(Session::parent->id_parent);
}

int QuizGameManager::Money() const
{
    return Session::player ? Session::player->Money : 0;
}

void QuizGameManager::StartLoad(Task<> load)
{
    // Without this, a slower earlier load could finish later and put its list over the newer one.
    m_load.Stop();
    m_load = StartCoroutine(Own(std::move(load)));
}

// Hands the error back so that a failing task can report it and return it in one statement.
Error QuizGameManager::Report(const Error& error)
{
    qCWarning(logQuiz) << "The lobby's request failed:" << error;
    emit loadFailed();
    return error;
}

Task<> QuizGameManager::doGetOrga()
{
    const auto progress = loadingBar->Hold();
    const auto organisations =
        co_await FirebaseSetup::db->Collection("Organisations").WhereEqualTo("type", localisation.name).Get();
    if (!organisations)
        co_return Report(organisations.error());

    loadingBar->SetValue(30);
    // Cleared only after the query has succeeded, so a failure there keeps the earlier classes.
    Classes.clear();
    const qsizetype count = organisations->size();
    qCInfo(logQuiz) << "found" << count << "orga";
    for (qsizetype i = 0; i < count; ++i) {
        // Organisations load one after another, and the first failure ends the whole load;
        // doGetClass has already reported it.
        if (const auto loaded = co_await doGetClass(organisations->at(i).id); !loaded)
            co_return loaded;
        loadingBar->SetValue(loadingBar->GetValue() + float(i) / float(count) * 69);
    }
    DisplayClassList();
    loadingBar->SetValue(100);
    co_return {};
}

Task<> QuizGameManager::doGetClass(QString organisationId)
{
    const auto classes =
        co_await ContentLoader::LoadClasses(organisationId, Session::player->Id_joueur, IsHome());
    if (!classes)
        co_return Report(classes.error());
    // Appends, since doGetOrga gathers the classes of several organisations in one list.
    Classes << *classes;
    co_return {};
}

Task<> QuizGameManager::doGetCourses(ClassPtr pClass)
{
    const auto progress = loadingBar->Hold();
    const auto courses = co_await ContentLoader::LoadCourses(pClass, loadingBar);
    if (!courses)
        co_return Report(courses.error());
    pClass->courses = *courses;
    Display<CourseElement>(CourseList, pClass->courses, m_coursesElements, &QuizGameManager::coursesChanged);
    loadingBar->SetValue(100);
    co_return {};
}

Task<> QuizGameManager::doGetQuiz(CoursePtr pCourse, bool report)
{
    const auto progress = loadingBar->Hold();
    const auto quizzes = co_await ContentLoader::LoadQuizzes(pCourse, loadingBar);
    if (!quizzes)
        co_return Report(quizzes.error());
    pCourse->quizs = *quizzes;
    if (!report)
        Display<QuizElement>(QuizList, pCourse->quizs, m_quizsElements, &QuizGameManager::quizsChanged);
    loadingBar->SetValue(100);
    co_return {};
}

Task<> QuizGameManager::doJoinClass(QString code)
{
    const auto progress = loadingBar->Hold();
    const auto joined = co_await Membership::JoinByCode(code, Session::player->Id_joueur);
    if (!joined)
        co_return Report(joined.error());
    if (*joined)
        emit classJoined();
    else
        emit codeRefused();
    // The classes are reloaded after a refused code too. Awaiting the reload here keeps it within
    // the load that StartLoad can stop.
    co_return co_await doGetOrga();
}

// Needs a selected class. The reload ends in DisplayClassList, which drops the selection of the
// class just left and returns to the class list.
Task<> QuizGameManager::DoLeaveClass()
{
    const auto progress = loadingBar->Hold();
    const auto left = co_await Membership::Leave(quizGame.currentClass->id_class, Session::player->Id_joueur);
    if (!left)
        co_return Report(left.error());
    co_return co_await doGetOrga();
}

Task<> QuizGameManager::LoadReport(bool isHome)
{
    const auto progress = loadingBar->Hold();
    const QString childId = isHome ? Session::player->Id_joueur : QString();
    const auto loaded = co_await ClassResults::Load(quizGame.currentClass, childId, loadingBar);
    if (!loaded)
        co_return Report(loaded.error());
    // Replaced only on success, so a failed load keeps the previous results.
    results = *loaded;
    co_return {};
}

Routine QuizGameManager::doShowReportPanel(bool course)
{
    // No signal follows a failure here, as LoadReport has already told the child.
    if (co_await LoadReport(IsHome()))
        emit reportLoaded(course, IsHome(), Session::player->Id_joueur);
}

Routine QuizGameManager::doShowTeacherPanel()
{
    if (co_await LoadReport(false))
        emit teacherPanelLoaded();
}

void QuizGameManager::DisplayClassList()
{
    // Assigning a whole new record also drops the selected class, course and quiz. The loaded flag
    // is set before ShowClasses because it shares the classesChanged signal sent from there.
    quizGame = {.classes = Classes};
    m_classesLoaded = true;
    emit selectionChanged();
    ShowClasses();
    if (localisation.name == "youthMovement" && Session::player->Gan.isEmpty())
        emit organisationRequested();
}

void QuizGameManager::ShowClasses()
{
    // The demo class is taken out of a copy; Classes keeps it, so showing it again needs no load.
    QList<ClassPtr> shown = Classes;
    if (m_tutoClassHidden)
        shown.removeIf(
            [](const ClassPtr& classroom) { return classroom->name_class == TutorialQuiz::tutoClassName; });
    Display<ClassElement>(ClassList, shown, m_classesElements, &QuizGameManager::classesChanged);
}

void QuizGameManager::SetTutoClassHidden(bool hidden)
{
    if (std::exchange(m_tutoClassHidden, hidden) == hidden)
        return;
    // Only the list on screen changes; a course or a quiz that is open stays.
    if (m_classesLoaded && m_shownList == ClassList)
        ShowClasses();
}

// Replaces one list's tiles with a new tile for each record, then makes that list the visible one.
// The caller passes the signal that belongs to `elements`, which lets the three lists share this
// code.
template <class Element, class Record>
void QuizGameManager::Display(List list, const QList<Record>& records, QVariantList& elements,
                              void (QuizGameManager::*changed)())
{
    // The old tiles are set aside and deleted only after the signal has let the view move to the
    // new ones. deleteLater also waits for the event loop, which covers a tile still inside a
    // call.
    const QVariantList replaced = std::exchange(elements, {});
    for (const Record& record : records) {
        auto* element = new Element(this);
        element->Launch();
        element->Set(record, this);
        elements << QVariant::fromValue(element);
    }
    emit(this->*changed)();
    for (const QVariant& element : replaced)
        element.value<QObject*>()->deleteLater();
    Assign(m_shownList, list, &QuizGameManager::shownListChanged);
}

void QuizGameManager::EnterQuiz(const QuizPtr& quiz)
{
    // The controller must hold the new quiz before the intro state is entered.
    quizController->LoadQuiz(quiz);
    stateMachine->ChangeState(introState);
}
