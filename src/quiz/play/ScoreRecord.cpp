#include "quiz/play/ScoreRecord.h"

#include "platform/Clock.h"
#include "quiz/Log.h"
#include "quiz/content/Scores.h"
#include "quiz/rules/Scoring.h"

ScoreRecord::ScoreRecord(QString gameId, std::shared_ptr<Child> child)
    : m_gameId(std::move(gameId)), m_child(std::move(child)), m_lookup(FindOrAdd())
{
}

Task<> ScoreRecord::Pay(int realPoints)
{
    const auto self = shared_from_this();
    // Without a document the child still gets a replay's coins.
    (void)co_await Find();
    const int due = Scoring::Clamped(double(realPoints) * m_multiplicator);
    m_child->Money = Scoring::Clamped(double(m_child->Money) + due - std::exchange(m_coinsPaid, due));
    emit changed();
    co_await m_child->UpdateChild();
    co_return {};
}

Task<> ScoreRecord::SetPoint(int realPoints)
{
    const auto self = shared_from_this();
    if (const auto found = co_await Find(); !found)
        co_return found;
    co_return co_await Scores::Collection().Document(m_id).Set({{"point", realPoints}}, SetOptions::MergeAll);
}

Task<> ScoreRecord::FileAnswer(QString questionId, Fields fields)
{
    const auto self = shared_from_this();
    fields["questionId"] = questionId;
    fields["createdAt"] = Clock::Get().Now();
    if (const auto found = co_await Find(); !found)
        co_return found;

    co_return co_await Scores::Collection()
        .Document(m_id)
        .Collection("Answers")
        .WhereEqualTo("questionId", questionId)
        .UpdateFirstOrAdd(fields);
}

Task<> ScoreRecord::Find()
{
    if (m_lookup.IsDone() && m_id.isEmpty())
        m_lookup = FindOrAdd();
    co_return co_await m_lookup;
}

Task<> ScoreRecord::FindOrAdd()
{
    const auto stored = co_await Scores::Of(m_gameId, m_child->Id_joueur).Get();
    if (stored && stored->isEmpty())
        m_multiplicator = Scoring::firstRunMultiplicator;
    else if (m_multiplicator == 0)
        m_multiplicator = Scoring::replayMultiplicator;
    emit changed();

    if (!stored) {
        qCWarning(logQuiz) << "Cannot look up the score record:" << stored.error();
        co_return stored.error();
    }
    if (!stored->isEmpty()) {
        m_id = stored->first().id;
        co_return {};
    }
    const auto added =
        co_await Scores::Collection().Add({{"gameId", m_gameId}, {"studentId", m_child->Id_joueur}});
    if (!added) {
        qCWarning(logQuiz) << "Cannot add the score record:" << added.error();
        co_return added.error();
    }
    m_id = added->Id();
    co_return {};
}
