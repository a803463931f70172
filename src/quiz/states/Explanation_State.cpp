/*
 * On entry it takes the verdict from the question's handler, books the points, plays the reaction
 * and shows the feedback. Next() then picks the state to follow and sets a flag, which
 * UpdateState() reads to leave. ExitState() clears all of this for the next question.
 */
#include "quiz/states/Explanation_State.h"

#include "accounts/gate/ParentalGate.h"
#include "audio/Sounds.h"
#include "foundation/ServiceLocator.h"
#include "quiz/Log.h"
#include "quiz/play/QuizController.h"

void Explanation_State::Start()
{
    State::Start();
    // The text of winnedPoint depends on the multiplicator, so a change of score has to announce
    // it anew.
    connect(quizController, &QuizController::scoreChanged, this, &Explanation_State::explanationChanged);
    connect(mediaRow, &MediaRow::textClicked, this, [this](const QString& text) {
        Assign(m_feedbackDisplayText, text, &Explanation_State::explanationChanged);
    });
}

void Explanation_State::Next()
{
    auto* gate = ServiceLocator::FindService<ParentalGate>();
    // Without a gate service the child may always go on. The gate is asked only while this state
    // is current.
    if (!IsCurrent() || (gate && !gate->Check()))
        return;
    m_leaveState = quizController->RemainingQuestions() > 0 ? questionState : endState;
    if (m_leaveState == questionState)
        qCInfo(logQuiz).noquote() << "continue:" << questionState->objectName();
    SetFlag(m_next, true);
}

QString Explanation_State::WinnedPoint() const
{
    // An answer that still waits for the teacher counts as good but shows no points.
    if (m_verdict != Verdict::True || quizController->Multiplicator() == 0)
        return {};
    // The product is taken in 64 bits, since two int factors can exceed the range of int.
    const qint64 points = quizController->CurrentQuestionData()->pointsAddedForCorrectAnswer;
    return QString::number(points * quizController->Multiplicator()) + " pts";
}

void Explanation_State::EnterState()
{
    AQuestionHandler* handler = quizController->CurrentQuestionHandler();
    handler->DisplayExplanation();
    m_verdict = handler->CurrentAnswerIsCorrect;

    // The maximum grows whatever the verdict, so a wrong answer lowers the final percentage.
    quizController->IncreaseMaxPoints();
    if (m_verdict == Verdict::True)
        quizController->IncreasePoints();
    if (IsGood() || IsBad()) {
        Sounds::Get().Play(IsGood() ? "right" : "wrong");
        characterController->SetState(IsGood() ? "happy" : "sad");
    }
    Show(Explain(*quizController->CurrentQuestionData(), m_verdict, handler->CurrentFeedbackData));
    quizController->UpdateAnswerPoint();
}

void Explanation_State::ExitState()
{
    // If the flag stayed set, the next explanation would be left at its first update.
    m_next = false;
    m_verdict = Verdict::None;
    // A mood that was cut short would keep the same one from starting after the next answer.
    characterController->SetState("idle");
    Show({});
}

void Explanation_State::Show(const FeedbackData& feedback)
{
    // This must come before the clicks below: a clicked text returns through textClicked and fills
    // the field again.
    m_feedbackDisplayText.clear();
    m_soundUrl = feedback.feedbackAudio;
    mediaRow->SetMedia({{MediaRow::Text, feedback.feedbackText},
                        {MediaRow::Picture, feedback.feedbackImage},
                        {MediaRow::Video, feedback.feedbackVideo}});
    // A text and one medium show together. Among three, the child chooses.
    if (mediaRow->Count() <= 2) {
        for (int button = 0; button < mediaRow->Count(); ++button)
            mediaRow->Click(button);
    }
    emit explanationChanged();
}
