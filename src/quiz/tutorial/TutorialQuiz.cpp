/*
 * Drives the demo part of the quiz tutorial: an accepted code lays a class tile, and each tile's
 * tap starts a routine that selects the real item in the hub, waits for its list, lays the next
 * tile and moves the tutorial on. One routine handle is shared by the selections, so a new one
 * stops the last. Whatever cannot arrive leads to GiveUp, which ends the tutorial. The tutorial's
 * started and ended signals both lead to LeaveTutoClass, which stops the routine, removes the
 * tiles and lowers the flags.
 */
#include "quiz/tutorial/TutorialQuiz.h"

#include "foundation/ItemExtensions.h"
#include "localisation/LanguageManager.h"
#include "media/sounds/AutoPlay.h"
#include "platform/Resources.h"
#include "quiz/Log.h"
#include "quiz/content/QuizJson.h"
#include "quiz/questions/AnswerButton.h"

namespace {

/// Ends true with the hub's next list of that kind, false with its next failure.
Task<bool> NextList(QuizGameManager* hub, void (QuizGameManager::*listed)())
{
    // Whichever signal comes first settles the promise. The hub's destruction counts as a
    // cancellation, so that a routine waiting here does not wait for a signal that can no longer
    // come.
    const Promise<bool> promise;
    const QList connections{
        QObject::connect(hub, listed, [promise] { promise.Finish(true); }),
        QObject::connect(hub, &QuizGameManager::loadFailed, [promise] { promise.Finish(false); }),
        QObject::connect(hub, &QObject::destroyed, [promise] { promise.Finish(Error::Cancelled()); }),
    };
    // The connections have no receiver whose end would cut them, so they are cut by hand once the
    // promise ends; otherwise each wait would leave its lambdas on the hub.
    promise.OnEnd([connections] {
        for (const auto& connection : connections)
            QObject::disconnect(connection);
    });
    return promise.GetTask();
}

/// The items below `item` that show an answer of a multiple choice, in hierarchy order.
void CollectAnswerTiles(QQuickItem* item, QList<QQuickItem*>& found)
{
    // A hidden child is skipped with all that lies below it. An item without an `answer` property
    // yields a null pointer and is searched further, while an answer tile is taken whole and not
    // searched.
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("answer").value<AnswerButton*>())
            found << child;
        else
            CollectAnswerTiles(child, found);
    }
}

} // namespace

Result<QuizPtr> TutorialQuiz::LoadTutoQuiz()
{
    // A missing text and one that cannot be parsed both come back as an error, so the caller needs
    // a single check.
    const auto text = Resources::LoadText(tutoQuizPath);
    if (!text)
        return Error{QString("%1 is not packaged").arg(tutoQuizPath), Error::Kind::DataProcessing};
    return QuizFromJson(*text);
}

void TutorialQuiz::OnValueChangedCheckInput()
{
    // The field reports each change, so m_codeSeen keeps the step from being taken twice: "pkd79"
    // does nothing, "pkd798" moves on, and deleting the 8 and typing it again does nothing more.
    if (m_codeSeen || !TutorialRuns() || !IsTutoCode(TypedCode()))
        return;
    m_codeSeen = true;
    tutorial->NextStep();
}

bool TutorialQuiz::JoinTutoClass()
{
    if (!TutorialRuns() || !IsTutoCode(TypedCode()))
        return false;
    const auto& texts = LanguageManager::Get();
    // The class may be null here, when the hub has not listed it yet or has none. The tile is then
    // laid without a picture, and the wait is left to doSelectClass.
    const ClassPtr found = FindTutoClass();
    Replace(m_classTutoElement,
            new TutoElement(
                texts.GetText("tuto_quiz_mode_class_title"), found ? found->urlImage : QString(),
                [this] { SelectClassTuto(); }, this));
    SetFlags(true);
    tutorial->NextStep();
    return true;
}

void TutorialQuiz::LeaveTutoClass()
{
    // Stopped first, or a routine still waiting could lay a tile or move the tutorial on after the
    // clearing below. The call can come from that very routine, through GiveUp and the ended
    // signal, so GiveUp has to stay a routine's last act.
    m_selection.Stop();
    m_codeSeen = false;
    Replace(m_classTutoElement, nullptr);
    Replace(m_courseTutoElement, nullptr);
    Replace(m_quizTutoElement, nullptr);
    SetFlags(false);
}

void TutorialQuiz::InitListButtons()
{
    // The list holds plain pointers to the tiles of one question, so this has to run again for
    // each question before an answer is picked by index.
    buttons.clear();
    SetSelectedButton(nullptr);
    if (!classicQuestionAnswersContainer)
        return;
    CollectAnswerTiles(classicQuestionAnswersContainer, buttons);
    // The grid lays the tiles out in rows; the child reads them top row first. Their centres stay put while
    // they pop in.
    std::ranges::stable_sort(buttons, [](const QQuickItem* a, const QQuickItem* b) {
        // Centres at (300, 100), (100, 200) and (100, 100) sort to (100, 100), (300, 100), (100,
        // 200): y decides first, then x.
        const QPointF first = a->mapToScene(a->boundingRect().center());
        const QPointF second = b->mapToScene(b->boundingRect().center());
        return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
    });
    qCInfo(logQuiz) << "answer buttons:" << buttons.size();
}

void TutorialQuiz::SelectTutoAnswer(int pSelectedIndex)
{
    if (pSelectedIndex < 0 || pSelectedIndex >= buttons.size()) {
        qCWarning(logQuiz) << "The tutorial asks for answer" << pSelectedIndex << "of" << buttons.size();
        return;
    }
    SimulateButtonClick(buttons[pSelectedIndex]);
    SetSelectedButton(buttons[pSelectedIndex]);
}

void TutorialQuiz::SetSelectedButton(QQuickItem* button)
{
    // Without this, the end of a tile chosen earlier would still be announced as the end of the
    // current one. When `destroyed` arrives, the QPointer is already null, so listeners that read
    // SelectedButton get no dangling tile.
    disconnect(m_selectedGoes);
    m_selectedButton = button;
    // The tile goes with its question, and whoever points at it must learn of it.
    if (button)
        m_selectedGoes = connect(button, &QObject::destroyed, this, &TutorialQuiz::selectedButtonChanged);
    emit selectedButtonChanged();
}

void TutorialQuiz::UndoTutoAnswer()
{
    if (!m_selectedButton)
        return;
    const auto* answer = m_selectedButton->property("answer").value<AnswerButton*>();
    // A tap on a selected answer clears it, but a tap on an unselected one would choose it, so an
    // answer that is no longer selected is left alone.
    if (answer && answer->IsSelected())
        SimulateButtonClick(m_selectedButton);
}

void TutorialQuiz::SimulateButtonClick(QObject* pButton)
{
    if (pButton)
        ButtonExtensions::Click(pButton);
}

bool TutorialQuiz::IsTutorialOn() const
{
    return AutoPlay::Get().isTutorialOn;
}

void TutorialQuiz::Start()
{
    // A replay starts afresh, also from the middle of a run.
    connect(tutorial, &Tutorial::started, this, &TutorialQuiz::LeaveTutoClass);
    connect(tutorial, &Tutorial::ended, this, &TutorialQuiz::LeaveTutoClass);
    // Once the tutorial is over, the demo class is a class like the others, which its code joins and shows.
    const auto hide = [this] {
        if (quizGameManager)
            quizGameManager->SetTutoClassHidden(TutorialRuns());
    };
    connect(tutorial, &Tutorial::runningChanged, this, hide);
    // runningChanged tells only of later changes, so the state at the start is passed on by hand.
    hide();
}

void TutorialQuiz::OnDestroy()
{
    // The flag outlives the scene, and must not keep the next one quiet. The music manager, and its own flag,
    // go with the scene.
    if (m_classTutoElement)
        AutoPlay::Get().isTutorialOn = false;
}

bool TutorialQuiz::TutorialRuns() const
{
    return tutorial && tutorial->IsRunning();
}

QString TutorialQuiz::TypedCode() const
{
    // Without a field the code is empty, which IsTutoCode refuses.
    return jointTutoClassInput ? jointTutoClassInput->property("text").toString() : QString();
}

void TutorialQuiz::SetFlags(bool on)
{
    AutoPlay::Get().isTutorialOn = on;
    if (quizGameManager && quizGameManager->backgroundMusic) {
        // The tutorial's voices silenced the music, and its end could not bring it back while the flag held.
        auto* music = quizGameManager->backgroundMusic;
        // Lowering a raised flag goes through UnmuteDuringQuiz, which brings the music back.
        // Raising it, or lowering one that is already down, only sets the value.
        if (!on && music->MuteInQuiz())
            music->UnmuteDuringQuiz();
        else
            music->SetMuteInQuiz(on);
    }
    // isTutorialOn has no signal of its own and is announced with the tiles.
    emit tilesChanged();
}

void TutorialQuiz::Run(Routine routine)
{
    // A second tap on a tile replaces the first one's wait, so two routines cannot both call
    // NextStep for one step.
    m_selection.Stop();
    m_selection = StartCoroutine(std::move(routine));
}

void TutorialQuiz::GiveUp(const char* missing)
{
    qCWarning(logQuiz) << "The quiz tutorial ends: its" << missing << "has not come";
    tutorial->EndTutorial();
}

Task<bool> TutorialQuiz::Listed(std::function<bool()> ready, void (QuizGameManager::*listed)())
{
    // The list may already be there, and then no signal is due. With nothing there and no load
    // running, a wait would not end, so the answer is false at once. True can also mean that an
    // empty list came, so callers that need an entry look again.
    if (ready())
        co_return true;
    if (!quizGameManager->IsLoading())
        co_return false;
    const auto came = co_await NextList(quizGameManager, listed);
    co_return came && *came;
}

ClassPtr TutorialQuiz::FindTutoClass() const
{
    const auto found =
        std::ranges::find(quizGameManager->Classes, QString(tutoClassName), &Class::name_class);
    return found == quizGameManager->Classes.end() ? nullptr : *found;
}

Routine TutorialQuiz::doSelectClass()
{
    const auto found = [this] { return FindTutoClass() != nullptr; };
    // classesChanged may bring a list without the demo class, hence the second look after the
    // wait.
    if (!co_await Listed(found, &QuizGameManager::classesChanged) || !found())
        co_return GiveUp("class");
    tutoClass = FindTutoClass();
    // The selection comes before the wait, because Listed gives up when the hub is not loading.
    quizGameManager->SelectClass(tutoClass);
    const ClassPtr classroom = tutoClass;
    if (!co_await Listed([classroom] { return !classroom->courses.isEmpty(); },
                         &QuizGameManager::coursesChanged) ||
        classroom->courses.isEmpty()) {
        co_return GiveUp("course");
    }
    const CoursePtr course = classroom->courses.first();
    Replace(m_courseTutoElement, new TutoElement(
                                     LanguageManager::Get().GetText("tuto_quiz_mode_course_title"),
                                     course->urlImage, [this] { SelectCourseTuto(); }, this));
    tutorial->NextStep();
}

Routine TutorialQuiz::doSelectCourse()
{
    if (!tutoClass || tutoClass->courses.isEmpty())
        co_return GiveUp("course");
    tutoCourse = tutoClass->courses.first();
    quizGameManager->SelectCourse(tutoCourse);
    const CoursePtr course = tutoCourse;
    // A course without a quiz still leads to the packaged one.
    if (!co_await Listed([course] { return !course->quizs.isEmpty(); }, &QuizGameManager::quizsChanged))
        co_return GiveUp("quiz list");
    const QString cover = course->quizs.isEmpty() ? QString() : course->quizs.first()->urlImage;
    Replace(m_quizTutoElement, new TutoElement(
                                   LanguageManager::Get().GetText("tuto_quiz_mode_quiz_title"), cover,
                                   [this] { SelectQuizTuto(); }, this));
    tutorial->NextStep();
}

Routine TutorialQuiz::doSelectQuiz()
{
    if (!tutoCourse || tutoCourse->quizs.isEmpty()) {
        co_await doSelectPackagedQuiz();
        co_return;
    }
    tutoQuiz = tutoCourse->quizs.first();
    co_await Play(tutoQuiz, false);
}

Routine TutorialQuiz::doSelectPackagedQuiz()
{
    const auto quiz = LoadTutoQuiz();
    if (!quiz) {
        qCWarning(logQuiz) << "The demo quiz cannot be read:" << quiz.error();
        co_return GiveUp("quiz");
    }
    tutoQuiz = *quiz;
    co_await Play(tutoQuiz, true);
}

Routine TutorialQuiz::Play(QuizPtr quiz, bool packaged)
{
    if (packaged)
        quizGameManager->PlayQuiz(quiz);
    else
        co_await quizGameManager->SelectQuiz(quiz);
    // Neither call's outcome is checked directly; the start counts as failed when the hub's
    // current quiz is not this very object.
    if (quizGameManager->quizGame.currentQuiz != quiz)
        co_return GiveUp("quiz");
    tutorial->NextStep();
}

void TutorialQuiz::Replace(TutoElement*& element, TutoElement* replacement)
{
    // The member changes before tilesChanged goes out, so listeners already read the new tile, and
    // the old one shuts down only after that. It is deleted later because its own Select may still
    // be running, for instance when a tap ends the tutorial.
    TutoElement* old = std::exchange(element, replacement);
    if (replacement)
        replacement->Launch();
    emit tilesChanged();
    if (old) {
        old->Shutdown();
        old->deleteLater();
    }
}
