#pragma once

#include "quiz/lobby/QuizGameManager.h"
#include "quiz/tutorial/TutoElement.h"
#include "shell/tutorials/Tutorial.h"

#include <QQuickItem>

/// What the quiz tutorial's steps and the lobby's controls call: it checks the demo class's code, lays the
/// demo class, course and quiz tiles among the lobby's, selects them in the hub as a child would, and taps
/// answers. While the demo runs, sounds do not start by themselves and the music stays muted in the quiz.
///
/// Each selection moves the tutorial on once what the next step shows has arrived, and ends the tutorial when
/// it cannot arrive. Ending the tutorial, or leaving the scene, lowers both flags.
class TutorialQuiz : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tutorial* tutorial MEMBER tutorial NOTIFY tutorialChanged)
    Q_PROPERTY(QuizGameManager* quizGameManager MEMBER quizGameManager)
    Q_PROPERTY(QQuickItem* jointTutoClassInput MEMBER jointTutoClassInput)
    Q_PROPERTY(QQuickItem* classicQuestionAnswersContainer MEMBER classicQuestionAnswersContainer)
    Q_PROPERTY(TutoElement* classTutoElement READ ClassTutoElement NOTIFY tilesChanged)
    Q_PROPERTY(TutoElement* courseTutoElement READ CourseTutoElement NOTIFY tilesChanged)
    Q_PROPERTY(TutoElement* quizTutoElement READ QuizTutoElement NOTIFY tilesChanged)
    Q_PROPERTY(bool isTutorialOn READ IsTutorialOn NOTIFY tilesChanged)
    /// The answer button that the tutorial tapped last.
    Q_PROPERTY(QQuickItem* selectedButton READ SelectedButton NOTIFY selectedButtonChanged)

public:
    using Behaviour::Behaviour;

    static constexpr auto tutoCode = "PKD798";
    static constexpr auto tutoClassName = "Tutoriel";
    static constexpr auto tutoQuizPath = "text/quiz_tuto_fr";

    /// Whether a typed code is the demo class's, in any case.
    static bool IsTutoCode(const QString& typed) { return typed.toUpper() == tutoCode; }
    /// The packaged demo quiz.
    static Result<QuizPtr> LoadTutoQuiz();

    /// Bound to every change of the code field: the demo code moves the tutorial on, once.
    Q_INVOKABLE void OnValueChangedCheckInput();
    /// Accepts the demo code: shows the demo tiles, raises the flags and moves the tutorial on. Returns
    /// whether the code was the demo's; any other leaves everything as it was.
    Q_INVOKABLE bool JoinTutoClass();
    /// Hides the demo tiles and lowers the flags.
    Q_INVOKABLE void LeaveTutoClass();
    /// Selects the demo class in the hub, then moves on once its courses are there.
    Q_INVOKABLE void SelectClassTuto() { Run(doSelectClass()); }
    /// Selects the demo class's first course, then moves on once its quizzes are there.
    Q_INVOKABLE void SelectCourseTuto() { Run(doSelectCourse()); }
    /// Starts the demo course's first quiz, or the packaged one when the course has none, and moves on at its
    /// intro.
    Q_INVOKABLE void SelectQuizTuto() { Run(doSelectQuiz()); }
    /// Starts the packaged demo quiz and moves on at its intro.
    Q_INVOKABLE void SelectTutoQuiz() { Run(doSelectPackagedQuiz()); }
    /// Collects the answer buttons of the question on screen, in the order that the child reads them.
    Q_INVOKABLE void InitListButtons();
    /// Taps the collected answer button at that index.
    Q_INVOKABLE void SelectTutoAnswer(int pSelectedIndex);
    /// Taps the answer that the tutorial chose again, unless the child has chosen since, so that the child
    /// chooses afresh.
    Q_INVOKABLE void UndoTutoAnswer();
    /// Taps that button, usable or not.
    Q_INVOKABLE void SimulateButtonClick(QObject* pButton);

    TutoElement* ClassTutoElement() const { return m_classTutoElement; }
    TutoElement* CourseTutoElement() const { return m_courseTutoElement; }
    TutoElement* QuizTutoElement() const { return m_quizTutoElement; }
    bool IsTutorialOn() const;
    QQuickItem* SelectedButton() const { return m_selectedButton; }
    const QList<QQuickItem*>& Buttons() const { return buttons; }

    Tutorial* tutorial = nullptr;
    QuizGameManager* quizGameManager = nullptr;
    QQuickItem* jointTutoClassInput = nullptr;
    QQuickItem* classicQuestionAnswersContainer = nullptr;

    ClassPtr tutoClass;
    CoursePtr tutoCourse;
    QuizPtr tutoQuiz;

signals:
    void tutorialChanged();
    void tilesChanged();
    void selectedButtonChanged();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Outside the tutorial, the demo code is a code like any other.
    bool TutorialRuns() const;
    QString TypedCode() const;
    void SetFlags(bool on);
    void Run(Routine routine);
    /// Ends the tutorial, with the reason in the log.
    void GiveUp(const char* missing);
    void SetSelectedButton(QQuickItem* button);
    /// True once `ready` holds or the hub has shown its next list of that kind; false when the hub's load
    /// fails, or when none runs that could bring it.
    Task<bool> Listed(std::function<bool()> ready, void (QuizGameManager::*listed)());
    ClassPtr FindTutoClass() const;

    Routine doSelectClass();
    Routine doSelectCourse();
    Routine doSelectQuiz();
    Routine doSelectPackagedQuiz();
    Routine Play(QuizPtr quiz, bool packaged);

    /// Puts a new tile in place of the old, which goes.
    void Replace(TutoElement*& element, TutoElement* replacement);

    QList<QQuickItem*> buttons;
    TutoElement* m_classTutoElement = nullptr;
    TutoElement* m_courseTutoElement = nullptr;
    TutoElement* m_quizTutoElement = nullptr;
    QPointer<QQuickItem> m_selectedButton;
    /// Says that the selected tile has gone, with its question.
    QMetaObject::Connection m_selectedGoes;
    bool m_codeSeen = false;
    RoutineHandle m_selection;
};
