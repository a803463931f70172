#pragma once

#include "audio/MusicManager.h"
#include "foundation/SingleBehaviour.h"
#include "quiz/content/ClassResults.h"
#include "quiz/lobby/Place.h"
#include "quiz/lobby/UnlockQuiz.h"
#include "quiz/play/QuizController.h"
#include "quiz/records/Class.h"
#include "quiz/states/StateMachine.h"
#include "ui/LoadingBar.h"

/// The hub of the quiz scene. It leads the child from the chosen place's classes to a course and a quiz, and
/// hands that quiz to the controller. A list load replaces any that is still under way.
class QuizGameManager : public SingleBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuizController* quizController MEMBER quizController)
    Q_PROPERTY(StateMachine* stateMachine MEMBER stateMachine)
    Q_PROPERTY(State* introState MEMBER introState)
    Q_PROPERTY(MusicManager* backgroundMusic MEMBER backgroundMusic)
    Q_PROPERTY(LoadingBar* loadingBar MEMBER loadingBar)
    Q_PROPERTY(UnlockQuiz* unlockQuiz MEMBER unlockQuiz)
    Q_PROPERTY(QString jsontest MEMBER jsontest)

    Q_PROPERTY(bool isHome READ IsHome CONSTANT)
    Q_PROPERTY(QString titleKey READ TitleKey CONSTANT)
    Q_PROPERTY(QString joinClassKey READ JoinClassKey CONSTANT)
    Q_PROPERTY(QString noClassKey READ NoClassKey CONSTANT)

    Q_PROPERTY(List shownList MEMBER m_shownList NOTIFY shownListChanged)
    Q_PROPERTY(QVariantList classesElements MEMBER m_classesElements NOTIFY classesChanged)
    Q_PROPERTY(bool classesLoaded MEMBER m_classesLoaded NOTIFY classesChanged)
    Q_PROPERTY(QVariantList coursesElements MEMBER m_coursesElements NOTIFY coursesChanged)
    Q_PROPERTY(QVariantList quizsElements MEMBER m_quizsElements NOTIFY quizsChanged)
    Q_PROPERTY(QString selectedClassName READ SelectedClassName NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedCourseName READ SelectedCourseName NOTIFY selectionChanged)
    Q_PROPERTY(bool teachesClass READ TeachesClass NOTIFY selectionChanged)
    Q_PROPERTY(int money READ Money NOTIFY moneyChanged)

public:
    enum List { ClassList, CourseList, QuizList };
    Q_ENUM(List)

    explicit QuizGameManager(QObject* parent = nullptr) : SingleBehaviour(staticMetaObject, parent) {}
    static QuizGameManager* Instance() { return InstanceOf<QuizGameManager>(); }

    /// Loads the place's classes and shows them.
    Q_INVOKABLE void GetOrga() { StartLoad(doGetOrga()); }
    /// Loads one organisation's classes into `Classes`.
    Q_INVOKABLE void GetClasses(const QString& organisationId);
    void SelectClass(ClassPtr pClass);
    void SelectCourse(CoursePtr pCourse);
    /// Loads the quiz's content and enters its intro. It does nothing while another quiz is loading.
    Routine SelectQuiz(QuizPtr pQuiz);
    /// Enters the intro of a quiz whose content is there already.
    void PlayQuiz(const QuizPtr& pQuiz);
    /// Enters the intro of the quiz in `jsontest`.
    Q_INVOKABLE void SelectQuiz();
    /// Back to the course's list, which is loaded again, and to the place's music.
    Q_INVOKABLE void QuitQuiz();

    Q_INVOKABLE void JoinClass(const QString& code) { StartLoad(doJoinClass(code)); }
    Q_INVOKABLE void LeaveCurrentClass() { StartLoad(DoLeaveClass()); }
    /// To the list before, and from the first to the main menu.
    Q_INVOKABLE void Back();
    Q_INVOKABLE void BackToMenu();

    /// Loads the selected class's `results`, then asks for the child's report: with `course` a row for each
    /// course, without it a row for each quiz of the selected course.
    Q_INVOKABLE void ShowReportPanel(bool course) { StartCoroutine(doShowReportPanel(course)); }
    /// Loads the `results` of all its members, then asks for the teacher's tables.
    Q_INVOKABLE void ShowTeacherPanel() { StartCoroutine(doShowTeacherPanel()); }

    /// Fills the class's `courses` and shows them. When it fails, the child has been told.
    Task<> doGetCourses(ClassPtr pClass);
    /// Fills the course's `quizs` and, unless it is for a `report`, shows them.
    Task<> doGetQuiz(CoursePtr pCourse, bool report);

    /// Whether a list is being loaded.
    bool IsLoading() const { return m_load.IsRunning(); }
    bool IsHome() const { return localisation.IsHome(); }
    QString TitleKey() const { return "q_Menu_" + localisation.name; }
    QString JoinClassKey() const { return localisation.joinClassKey; }
    QString NoClassKey() const { return localisation.noClassKey; }
    QString SelectedClassName() const;
    QString SelectedCourseName() const;
    /// Whether the signed-in adult teaches the selected class.
    bool TeachesClass() const;
    int Money() const;

    QuizController* quizController = nullptr;
    StateMachine* stateMachine = nullptr;
    State* introState = nullptr;
    MusicManager* backgroundMusic = nullptr;
    LoadingBar* loadingBar = nullptr;
    UnlockQuiz* unlockQuiz = nullptr;
    QString jsontest;

    const Place localisation = Place::Chosen();
    QuizGame quizGame;
    QList<ClassPtr> Classes;
    ClassResults results; ///< Of the last load that succeeded.

    /// While the quiz tutorial runs, its own tile stands for the demo class, whose tile the list leaves out.
    void SetTutoClassHidden(bool hidden);

signals:
    void shownListChanged();
    void classesChanged();
    void coursesChanged();
    void quizsChanged();
    void selectionChanged();
    void moneyChanged();

    /// A load or a write has failed; the lists are as they were.
    void loadFailed();
    void reportLoaded(bool showCourse, bool isHome, const QString& studentId);
    void teacherPanelLoaded();
    void classJoined();
    /// No class has the code, or several have.
    void codeRefused();
    /// The scene has started at home, where the quiz tutorial runs.
    void homeTutorialRequested();
    /// A child of a youth movement has not yet said which one.
    void organisationRequested();

protected:
    void InternalAwake() override {}
    void InternalOnDestroy() override {}
    void Start() override;

private:
    void StartLoad(Task<> load);
    /// Logs a failure and tells the child.
    Error Report(const Error& error);

    Task<> doGetOrga();
    Task<> doGetClass(QString organisationId);
    Task<> doJoinClass(QString code);
    Task<> DoLeaveClass();
    Task<> LoadReport(bool isHome);
    Routine doShowReportPanel(bool course);
    Routine doShowTeacherPanel();

    void DisplayClassList();
    void ShowClasses();
    template <class Element, class Record>
    void Display(List list, const QList<Record>& records, QVariantList& elements,
                 void (QuizGameManager::*changed)());
    void EnterQuiz(const QuizPtr& quiz);

    List m_shownList = ClassList;
    QVariantList m_classesElements;
    QVariantList m_coursesElements;
    QVariantList m_quizsElements;
    bool m_classesLoaded = false;
    bool m_tutoClassHidden = false;
    bool m_loadingQuiz = false;
    RoutineHandle m_load;
};
