#include "quiz/play/ScoreRecord.h"

#include "platform/Clock.h"
#include "quiz/Log.h"
#include "quiz/content/KnownScores.h"
#include "quiz/content/Scores.h"
#include "quiz/rules/Scoring.h"

ScoreRecord::ScoreRecord(QString gameId, std::shared_ptr<Child> child)
    : m_gameId(std::move(gameId)), m_child(std::move(child)),
      m_shown(KnownScores::Of(m_gameId, m_child->Id_joueur))
{
    // Unless the lobby learnt the record, the writes go through a stand-in from the first, so that none waits
    // for a lookup that may take long to fail, and each is kept on disk as it is made.
    if (!m_shown || m_shown->id.isEmpty() || m_shown->isStandIn)
        StandIn(m_shown && m_shown->isStandIn ? m_shown->id : Scores::Collection().Document().Id());
    m_lookup = FindOrAdd();
}

Task<> ScoreRecord::Pay(int realPoints)
{
    const auto self = shared_from_this();
    m_realPoints = realPoints;
    Task<> paid = PayDue();
    (void)co_await Settled();
    co_return co_await paid;
}

Task<> ScoreRecord::SetPoint(int realPoints)
{
    const auto self = shared_from_this();
    if (!m_document)
        (void)co_await m_lookup;
    Task<> set = Document().Set({{"point", realPoints}}, SetOptions::MergeAll);
    (void)co_await Settled();
    co_return co_await set;
}

Task<> ScoreRecord::FileAnswer(QString questionId, Fields fields)
{
    const auto self = shared_from_this();
    fields["questionId"] = questionId;
    fields["createdAt"] = Clock::Get().Now();
    if (!m_document)
        (void)co_await m_lookup;
    Task<> filed =
        Document().Collection("Answers").WhereEqualTo("questionId", questionId).UpdateFirstOrAdd(fields);
    (void)co_await Settled();
    co_return co_await filed;
}

// Ends with a document to write to, whatever fails.
Task<> ScoreRecord::FindOrAdd()
{
    const auto stored = co_await KnownScores::Read(m_gameId, m_child->Id_joueur);
    if (!stored)
        qCWarning(logQuiz) << "Cannot look up the score record:" << stored.error();
    // Without an answer, the run is what the lobby last showed: a first run when it showed no record.
    const auto known = stored ? KnownScores::Of(m_gameId, m_child->Id_joueur) : m_shown;
    m_isSettled = stored || known;
    const bool isFirstRun = known && known->id.isEmpty();
    m_multiplicator = isFirstRun ? Scoring::firstRunMultiplicator : Scoring::replayMultiplicator;
    emit changed();
    if (known && !known->id.isEmpty() && !known->isStandIn) {
        // Writes already made through the stand-in keep to it, so that none overtakes another.
        if (m_isStandInWritten)
            m_id = known->id;
        else
            Use(known->id);
        co_return co_await MakeGood();
    }

    // Made through a stand-in, so that a record made elsewhere meanwhile is the one written, and the writes
    // that cannot wait for it wait behind it.
    StandIn(m_document ? m_document->Id() : Scores::Collection().Document().Id());
    Task<QString> added = m_document->SetAndGetId(Identity(), SetOptions::MergeAll);
    if (stored)
        m_adding = Added(std::move(added));
    co_return co_await MakeGood();
}

Task<> ScoreRecord::Settled()
{
    if (m_lookup.IsDone() && !m_isSettled)
        m_lookup = LookUpAgain();
    co_return co_await m_lookup;
}

// The writes made through the stand-in before it have arrived once the lookup answers, so the record found is
// this run's own when it has the stand-in's id. Those made since may still be on their way through it, so
// the run keeps to it.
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
        m_id = stored->first().id;
    co_return co_await MakeGood();
}

// Until a lookup has answered, the run pays as the lobby showed it, and as a replay when it showed nothing.
int ScoreRecord::Due() const
{
    const bool isFirstRun = m_shown && m_shown->id.isEmpty();
    const int rate = m_multiplicator != 0 ? m_multiplicator
                     : isFirstRun         ? Scoring::firstRunMultiplicator
                                          : Scoring::replayMultiplicator;
    return Scoring::Clamped(double(m_realPoints) * rate);
}

Task<> ScoreRecord::PayDue()
{
    const int due = Due();
    m_child->Money = Scoring::Clamped(double(m_child->Money) + due - std::exchange(m_coinsPaid, due));
    emit changed();
    co_await m_child->UpdateChild();
    co_return {};
}

Task<> ScoreRecord::MakeGood()
{
    if (Due() == m_coinsPaid)
        co_return {};
    co_return co_await PayDue();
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
