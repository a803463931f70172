#pragma once

#include "accounts/Child.h"
#include "cloud/firestore/References.h"
#include "platform/Task.h"
#include "quiz/content/KnownScores.h"

#include <QObject>

/// What one run stores: the child's `StudentAnswers` document for the quiz, its `Answers`, and the coins.
///
/// Each write goes to this run's document whatever is being played by then, and keeps the record alive until
/// the lookup has ended. A document that the lobby did not learn is found or made by the writes themselves as
/// they are sent, in this run or at a later start, so those are made at once. The record the lobby learnt is
/// looked up before the first write to it. A run pays as the lobby last showed the quiz until a lookup
/// answers; when the lobby never learnt it, as a replay, and each later write looks again, on its own, until
/// one answers and the coins are made good.
class ScoreRecord : public QObject, public std::enable_shared_from_this<ScoreRecord>
{
    Q_OBJECT

public:
    /// Starts the lookup.
    ScoreRecord(QString gameId, std::shared_ptr<Child> child);

    /// Empty while the document is still to be made, or could not be looked up.
    QString Id() const { return m_id; }
    /// Coins for each raw point; 0 until the lookup has ended.
    int Multiplicator() const { return m_multiplicator; }
    int CoinsPaid() const { return m_coinsPaid; }

    /// Pays the child for the run's raw points so far, less what was paid already.
    Task<> Pay(int realPoints);
    Task<> SetPoint(int realPoints);
    /// Updates the question's answer document, or adds one. `questionId` and `createdAt` are filled in.
    Task<> FileAnswer(QString questionId, Fields fields);

signals:
    void changed();

private:
    Task<> FindOrAdd();
    Task<> Added(Task<QString> added);
    /// The lookup, made again by the next write while neither it nor the lobby has answered.
    Task<> Settled();
    Task<> LookUpAgain();
    /// The coins for the raw points paid so far.
    int Due() const;
    Task<> PayDue();
    /// Pays what a lookup's answer changed.
    Task<> MakeGood();
    /// Where the next write goes.
    DocumentReference Document();
    void Use(const QString& id);
    /// Writes to the first record found as each write is sent, or to a new one with this id.
    void StandIn(const QString& id);
    Fields Identity() const;

    QString m_gameId;
    std::shared_ptr<Child> m_child;
    /// What the lobby learnt.
    std::optional<KnownScores::Known> m_shown;
    QString m_id;
    std::optional<DocumentReference> m_document;
    bool m_isStandInWritten = false;
    bool m_isSettled = false;
    int m_multiplicator = 0;
    int m_realPoints = 0;
    int m_coinsPaid = 0;
    Task<> m_adding;
    Task<> m_lookup;
};
