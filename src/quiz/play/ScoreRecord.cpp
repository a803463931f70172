#include "quiz/play/ScoreRecord.h"

#include "platform/Clock.h"
#include "quiz/Log.h"
#include "quiz/content/KnownScores.h"
#include "quiz/content/Scores.h"
#include "quiz/rules/Scoring.h"

ScoreRecord::ScoreRecord(QString gameId, std::shared_ptr<Child> child)
    : m_gameId(std::move(gameId)), m_child(std::move(child)), m_lookup(FindOrAdd())
{
}

Task<> ScoreRecord::Pay(int realPoints)
{
    const auto self = shared_from_this();
    (void)co_await Settled();
    const int due = Scoring::Clamped(double(realPoints) * m_multiplicator);
    m_child->Money = Scoring::Clamped(double(m_child->Money) + due - std::exchange(m_coinsPaid, due));
    emit changed();
    co_await m_child->UpdateChild();
    co_return {};
}

Task<> ScoreRecord::SetPoint(int realPoints)
{
    const auto self = shared_from_this();
    (void)co_await Settled();
    co_return co_await Document().Set({{"point", realPoints}}, SetOptions::MergeAll);
}

Task<> ScoreRecord::FileAnswer(QString questionId, Fields fields)
{
    const auto self = shared_from_this();
    fields["questionId"] = questionId;
    fields["createdAt"] = Clock::Get().Now();
    (void)co_await Settled();
    co_return co_await Document()
        .Collection("Answers")
        .WhereEqualTo("questionId", questionId)
        .UpdateFirstOrAdd(fields);
}

// Ends with a document to write to, whatever fails.
Task<> ScoreRecord::FindOrAdd()
{
    const auto stored = co_await KnownScores::Read(m_gameId, m_child->Id_joueur);
    if (!stored)
        qCWarning(logQuiz) << "Cannot look up the score record:" << stored.error();
    // Without an answer, the run is what the lobby last showed: a first run when it showed no record.
    const auto known = KnownScores::Of(m_gameId, m_child->Id_joueur);
    m_isSettled = stored || known;
    const bool isFirstRun = known && known->id.isEmpty();
    m_multiplicator = isFirstRun ? Scoring::firstRunMultiplicator : Scoring::replayMultiplicator;
    emit changed();
    if (known && !known->id.isEmpty() && !known->isStandIn) {
        Use(known->id);
        co_return {};
    }

    // Made through a stand-in, so that a record made elsewhere meanwhile is the one written, and the writes
    // that cannot wait for it wait behind it.
    const QString id = known && known->isStandIn ? known->id : Scores::Collection().Document().Id();
    StandIn(id);
    Task<QString> added = m_document->SetAndGetId(Identity(), SetOptions::MergeAll);
    if (stored)
        m_adding = Added(std::move(added));
    co_return {};
}

Task<> ScoreRecord::Settled()
{
    if (m_lookup.IsDone() && !m_isSettled)
        m_lookup = LookUpAgain();
    co_return co_await m_lookup;
}

// The writes made so far through the stand-in have arrived once the lookup answers, so the record found is
// this run's own when it has the stand-in's id.
Task<> ScoreRecord::LookUpAgain()
{
    const auto stored = co_await KnownScores::Read(m_gameId, m_child->Id_joueur);
    if (!stored) {
        qCWarning(logQuiz) << "Cannot look up the score record:" << stored.error();
        co_return {};
    }
    m_isSettled = true;
    const QString standInId = m_document->Id();
    const bool isFirstRun = stored->isEmpty() || stored->first().id == standInId;
    m_multiplicator = isFirstRun ? Scoring::firstRunMultiplicator : Scoring::replayMultiplicator;
    emit changed();
    if (stored->isEmpty())
        KnownScores::Learn(m_gameId, m_child->Id_joueur, {standInId, true});
    else
        Use(stored->first().id);
    co_return {};
}

Task<> ScoreRecord::Added(Task<QString> added)
{
    const auto made = co_await added;
    if (!made) {
        qCWarning(logQuiz) << "Cannot add the score record:" << made.error();
        co_return made.error();
    }
    // The stand-in's write reached the record that it found, if one was made elsewhere meanwhile. Writes
    // made straight to the record could overtake those made through the stand-in, in this run or the next,
    // so those keep to it.
    if (m_isStandInWritten)
        m_id = *made;
    else
        Use(*made);
    co_return {};
}

DocumentReference ScoreRecord::Document()
{
    m_isStandInWritten = m_isStandInWritten || m_id.isEmpty();
    return *m_document;
}

void ScoreRecord::Use(const QString& id)
{
    m_id = id;
    m_document = Scores::Collection().Document(id);
    KnownScores::Learn(m_gameId, m_child->Id_joueur, {id});
}

void ScoreRecord::StandIn(const QString& id)
{
    m_document = Scores::Of(m_gameId, m_child->Id_joueur).FirstFoundOr(id);
    KnownScores::Learn(m_gameId, m_child->Id_joueur, {id, true});
}

Fields ScoreRecord::Identity() const
{
    return {{"gameId", m_gameId}, {"studentId", m_child->Id_joueur}};
}
