#pragma once

#include "accounts/Child.h"
#include "cloud/firestore/References.h"
#include "platform/Task.h"

#include <QObject>

/// What one run stores: the child's `StudentAnswers` document for the quiz, its `Answers`, and the coins.
///
/// Every write waits for the document to be looked up, and keeps the record alive meanwhile, so it reaches
/// this run's document whatever is being played by then. A document still to be made, or one that could not
/// be looked up, is found or made by the writes themselves as they are sent, in this run or at a later
/// start. A run whose lookup failed pays as the lobby last showed the quiz; when the lobby never learnt it,
/// as a replay until a later write's lookup answers, and the coins are then made good.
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
    /// Where the next write goes.
    DocumentReference Document();
    void Use(const QString& id);
    /// Writes to the first record found as each write is sent, or to a new one with this id.
    void StandIn(const QString& id);
    Fields Identity() const;

    QString m_gameId;
    std::shared_ptr<Child> m_child;
    QString m_id;
    std::optional<DocumentReference> m_document;
    bool m_isStandInWritten = false;
    bool m_isSettled = false;
    int m_multiplicator = 0;
    int m_coinsPaid = 0;
    Task<> m_adding;
    Task<> m_lookup;
};
