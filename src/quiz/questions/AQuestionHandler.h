#pragma once

#include "cloud/firestore/FieldValue.h"
#include "media/carousel/MediaRow.h"
#include "quiz/rules/Verdict.h"

class Feedback_State;
class Player_Input_State;
class Question_State;
class QuizController;

/// The base of every kind of question. A kind is one of these and one `QuestionFrame`, which shows what the
/// kinds share: the statement with its media, the score, the countdown and the submit button.
///
/// For each question the quiz calls `SetQuestion`, `DisplayQuestion`, `DisplayFeedback` and
/// `DisplayExplanation`; between the second and the third the child's taps call `DisplayAnswer` and `Submit`.
/// A handler stays active for as long as its scene, so its routines outlast its question.
class AQuestionHandler : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(MediaRow* mediaRow MEMBER mediaRow)
    Q_PROPERTY(bool questionShown MEMBER m_questionShown NOTIFY panelsChanged)
    Q_PROPERTY(bool answerShown READ IsAnswerShown NOTIFY panelsChanged)
    Q_PROPERTY(bool acceptsInput READ AcceptsInput NOTIFY panelsChanged)
    Q_PROPERTY(bool submitAllowed READ IsSubmitAllowed NOTIFY panelsChanged)
    Q_PROPERTY(QString quizTitle MEMBER m_quizTitle NOTIFY questionChanged)
    Q_PROPERTY(QString quizProgress MEMBER m_quizProgress NOTIFY questionChanged)
    Q_PROPERTY(QString questionText MEMBER m_questionText NOTIFY questionChanged)
    Q_PROPERTY(QString questionAudio MEMBER m_questionAudio NOTIFY questionChanged)
    Q_PROPERTY(QString pointsText MEMBER m_pointsText NOTIFY questionChanged)
    Q_PROPERTY(int stars MEMBER m_stars NOTIFY questionChanged)
    Q_PROPERTY(QString timerText MEMBER m_timerText NOTIFY timerChanged)
    Q_PROPERTY(double timerProgress MEMBER m_timerProgress NOTIFY timerChanged)

public:
    using Behaviour::Behaviour;

    /// A question that fails here is left out of its quiz.
    virtual Result<> Check(const QuestionData&) const { return {}; }
    /// Keeps the question, as the kind's own record, and forgets all of the last one.
    virtual void SetQuestion(QuestionPtr pQuestionData) = 0;
    /// Shows the statement, through `DisplayQuestion_Base`.
    virtual void DisplayQuestion() = 0;
    /// Shows the answer area and starts the input step. It is called again after `ShowStatement`.
    Q_INVOKABLE virtual void DisplayAnswer();
    /// Hides the answer area for another look at the statement. The countdown goes on.
    Q_INVOKABLE virtual void ShowStatement() { ShowAnswerPanel(false); }
    /// Ends the input step, through `Submit_Base`, and files the answer. A time-out does not call it.
    Q_INVOKABLE virtual void Submit() = 0;
    /// Sets the verdict and the feedback.
    virtual void DisplayFeedback() = 0;
    /// Puts the answer area away.
    virtual void DisplayExplanation() { ShowAnswerPanel(false); }
    /// The child has left the quiz, at whatever step: drop whatever is still on screen or under way.
    virtual void Abandon();
    virtual void AllowSubmit(bool pActive);

    /// Holds or releases the countdown, if this handler's question is the current one and is timed.
    Q_INVOKABLE void FreezeTimer(bool freeze);
    void SetTimer(double pValue, double secondValue);
    void SetQuizProgress(const QString& pValue);

    // Called by the states.
    void BeginInput();
    void EndInput();
    void HideQuestion();

    bool IsAnswerShown() const { return m_answerShown; }
    /// During the input step, and only then, the answer area takes taps.
    bool AcceptsInput() const { return m_acceptsInput; }
    bool IsSubmitAllowed() const { return m_submitAllowed; }

    MediaRow* mediaRow = nullptr;
    Verdict CurrentAnswerIsCorrect = Verdict::None;
    FeedbackData CurrentFeedbackData;

signals:
    void panelsChanged();
    void questionChanged();
    void timerChanged();

protected:
    void Start() override;

    void DisplayQuestion_Base(const QuestionData& pCurrentQuestion);
    void ShowAnswerPanel(bool shown) { Assign(m_answerShown, shown, &AQuestionHandler::panelsChanged); }
    void Submit_Base();
    /// Files the current question's answer in the background; `fields` are the kind's own. To wait for the
    /// write, or to make it later, use `quizController->Record()`.
    void FileAnswer(const Fields& fields);
    /// Gives a verdict with the question's feedback for it. `ownText`, if any, stands in for one not filled.
    void Judge(Verdict verdict, const QString& ownText = {});

    QuizController* quizController = nullptr;
    Question_State* question_State = nullptr;
    Player_Input_State* player_Input_State = nullptr;
    Feedback_State* feedback_State = nullptr;

private:
    bool m_questionShown = false;
    bool m_answerShown = false;
    bool m_acceptsInput = false;
    bool m_submitAllowed = false;
    QString m_quizTitle;
    QString m_quizProgress;
    QString m_questionText;
    QString m_questionAudio;
    QString m_pointsText;
    int m_stars = 0;
    QString m_timerText; ///< Empty while no countdown runs.
    double m_timerProgress = 0;
};
