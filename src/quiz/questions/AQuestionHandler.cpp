/*
 * Carries out the steps that the kinds of question share: it fills in the statement, opens and
 * closes the input step, and keeps the verdict with its feedback. Start looks up the quiz and the
 * states once, and the methods that use them need it to have run. What the scene shows is held in
 * members that are changed together with their signal, while a submission is passed on to
 * player_Input_State.
 */
#include "quiz/questions/AQuestionHandler.h"

#include "foundation/ServiceLocator.h"
#include "foundation/TaskExtensions.h"
#include "quiz/play/QuizController.h"
#include "quiz/rules/Scoring.h"
#include "quiz/states/Feedback_State.h"
#include "quiz/states/Question_State.h"

void AQuestionHandler::Start()
{
    quizController = ServiceLocator::GetService<QuizController>();
    question_State = ServiceLocator::GetService<Question_State>();
    player_Input_State = ServiceLocator::GetService<Player_Input_State>();
    feedback_State = ServiceLocator::GetService<Feedback_State>();
}

void AQuestionHandler::DisplayQuestion_Base(const QuestionData& pCurrentQuestion)
{
    CurrentAnswerIsCorrect = Verdict::None;
    CurrentFeedbackData = {};
    m_quizTitle = quizController->CurrentQuiz()->name_quiz;
    m_questionText = pCurrentQuestion.questionText;
    m_questionAudio = pCurrentQuestion.questionAudio;
    m_pointsText = QString::number(quizController->GetPoints()) + " points";
    // Before the first answer no star is lost yet.
    const auto percent = Scoring::Percent(quizController->GetPoints(), quizController->GetMaxPoints());
    m_stars = Scoring::Stars(percent.value_or(100));
    emit questionChanged();
    // Only SetTimer writes this text again, so an untimed question does not keep the last one's
    // countdown.
    Assign(m_timerText, {}, &AQuestionHandler::timerChanged);

    mediaRow->ShowMedia(pCurrentQuestion.questionImgs, pCurrentQuestion.questionVideos);
    Assign(m_questionShown, true, &AQuestionHandler::panelsChanged);
}

void AQuestionHandler::DisplayAnswer()
{
    ShowAnswerPanel(true);
    question_State->SetNext(true);
}

void AQuestionHandler::BeginInput()
{
    Assign(m_acceptsInput, true, &AQuestionHandler::panelsChanged);
}

void AQuestionHandler::AllowSubmit(bool pActive)
{
    Assign(m_submitAllowed, pActive, &AQuestionHandler::panelsChanged);
}

void AQuestionHandler::Submit_Base()
{
    // The button goes off at whatever step, but the submission is passed on only while input is
    // accepted.
    AllowSubmit(false);
    if (m_acceptsInput)
        player_Input_State->SetSubmit(true);
}

void AQuestionHandler::FileAnswer(const Fields& fields)
{
    // The id is read before the write starts, so the answer stays with this question even if the
    // quiz moves on meanwhile.
    const QString questionId = quizController->CurrentQuestionData()->id_question;
    TaskExtensions::FireAndForgetTask(quizController->Record()->FileAnswer(questionId, fields));
}

void AQuestionHandler::EndInput()
{
    Assign(m_acceptsInput, false, &AQuestionHandler::panelsChanged);
    AllowSubmit(false);
    // The time may run out while the child is looking at the statement, and the marks must be seen.
    ShowAnswerPanel(true);
}

void AQuestionHandler::Judge(Verdict verdict, const QString& ownText)
{
    CurrentAnswerIsCorrect = verdict;
    // Any verdict but False asks for the feedback of a right answer, None included.
    CurrentFeedbackData = quizController->CurrentQuestionData()->Feedback(verdict != Verdict::False);
    if (!CurrentFeedbackData.isFilled() && !ownText.isEmpty())
        CurrentFeedbackData = {ownText};
}

void AQuestionHandler::HideQuestion()
{
    Assign(m_questionShown, false, &AQuestionHandler::panelsChanged);
    Assign(m_questionAudio, {}, &AQuestionHandler::questionChanged);
    mediaRow->Clear();
}

void AQuestionHandler::Abandon()
{
    // DisplayExplanation is virtual, so a kind that removes its tiles there also does so when the
    // quiz is left.
    AllowSubmit(false);
    HideQuestion();
    DisplayExplanation();
}

void AQuestionHandler::FreezeTimer(bool freeze)
{
    // A routine that outlasts its question must not stop the countdown of the next one, hence the
    // test for the current handler.
    if (quizController->CurrentQuestionHandler() == this && !player_Input_State->HasNoTime())
        player_Input_State->SetFreeze(freeze);
}

void AQuestionHandler::SetTimer(double pValue, double secondValue)
{
    m_timerProgress = pValue;
    // Whole seconds, padded to two digits: 7.6 is shown as 08, and 120 keeps its three digits.
    m_timerText = QString("Temps restant : %1''").arg(std::llround(secondValue), 2, 10, QChar('0'));
    emit timerChanged();
}

void AQuestionHandler::SetQuizProgress(const QString& pValue)
{
    Assign(m_quizProgress, pValue, &AQuestionHandler::questionChanged);
}
