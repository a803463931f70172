/*
 * Prepares a quiz's first round, deals its questions to their handlers and keeps the run's score.
 * LoadQuiz comes first, then StartRound, then SelectQuestion once for each question. Displayed
 * points are adjusted by rank, while the raw points are what the score record stores and pays
 * coins for.
 */
#include "quiz/play/QuizController.h"

#include "accounts/Session.h"
#include "accounts/gate/ParentalGate.h"
#include "foundation/EnumerableExtensions.h"
#include "foundation/ServiceLocator.h"
#include "foundation/TaskExtensions.h"
#include "quiz/Log.h"
#include "quiz/rules/Scoring.h"

namespace {

// Adds as double, so the sum cannot overflow an int before it is clamped.
void Add(int& total, int points)
{
    total = Scoring::Clamped(double(total) + points);
}

} // namespace

void QuizController::Awake()
{
    ServiceLocator::AddService<QuizController>(this);
}

void QuizController::LoadQuiz(QuizPtr pQuiz)
{
    m_quiz = std::move(pQuiz);
    qCInfo(logQuiz).noquote() << m_quiz->description;
    // A quiz without rounds gives a default round here instead of a failed access.
    m_round = m_quiz->loadedData.allRoundData.value(0);
    m_round.questions.removeIf([this](const QuestionPtr& question) {
        const auto entry = std::ranges::find(m_questionTypes, question->type, &QuestionType::type);
        // The handler is asked only when the type has an entry, so the end iterator is never
        // dereferenced.
        const Result<> playable = entry == m_questionTypes.end()
                                      ? Error{QString("nothing plays \"%1\"").arg(question->type)}
                                      : (*entry)->handler->Check(*question);
        if (!playable)
            qCWarning(logQuiz) << "Question" << question->id_question << "is left out:" << playable.error();
        return !playable;
    });
}

void QuizController::StartRound()
{
    qCInfo(logQuiz) << "-------------- start";
    InitStudentAnswer();
    m_result = m_points = m_realPoints = m_maxPoints = 0;
    m_questionPool = m_round.questions;
    if (m_round.randomQuestions) {
        qCInfo(logQuiz) << "-------------- random";
        m_questionPool = EnumerableExtensions::Shuffle(m_questionPool);
    }
    // SelectQuestion increments before it reads, so the first question is at 0; with 5 questions,
    // RemainingQuestions gives 5 here.
    m_questionIndex = -1;
    emit scoreChanged();
}

void QuizController::InitStudentAnswer()
{
    m_record = std::make_shared<ScoreRecord>(m_quiz->id_quiz, Session::player.Get());
    connect(m_record.get(), &ScoreRecord::changed, this, &QuizController::scoreChanged);
}

void QuizController::SelectQuestion()
{
    // A question must remain, because at() requires a valid index.
    const QuestionPtr question = m_questionPool.at(++m_questionIndex);
    for (const QuestionType* entry : std::as_const(m_questionTypes)) {
        if (entry->type != question->type)
            continue;
        m_handler = entry->handler;
        qCInfo(logQuiz).noquote() << m_handler->metaObject()->className() << m_round.name << "question"
                                  << question->id_question;
        m_handler->SetQuestion(question);
        m_handler->SetQuizProgress(QuizProgress());
    }
}

void QuizController::EndRound()
{
    // The member is cleared before Abandon runs, so a second EndRound does not abandon the handler
    // again.
    if (const auto handler = std::exchange(m_handler, nullptr))
        handler->Abandon();
    if (auto* gate = ServiceLocator::FindService<ParentalGate>())
        gate->LeaveActivity();
}

void QuizController::IncreaseMaxPoints()
{
    Add(m_maxPoints, rankConfig.ModifiedPoints(CurrentQuestionData()->pointsAddedForCorrectAnswer));
    emit scoreChanged();
}

void QuizController::IncreasePoints()
{
    const int points = CurrentQuestionData()->pointsAddedForCorrectAnswer;
    ++m_result;
    Add(m_points, rankConfig.ModifiedPoints(points));
    Add(m_realPoints, points);
    // Pay takes the run's total, not the increase: two right answers worth 10 each pass 10, then
    // 20.
    TaskExtensions::FireAndForgetTask(m_record->Pay(m_realPoints));
    emit scoreChanged();
}

void QuizController::UpdateAnswerPoint()
{
    TaskExtensions::FireAndForgetTask(m_record->SetPoint(m_realPoints));
}

QString QuizController::OfAllQuestions(int count) const
{
    // Questions that LoadQuiz left out do not count: 5 with one unplayable give "1/4" for the
    // first.
    return QString("%1/%2").arg(count).arg(m_round.questions.size());
}
