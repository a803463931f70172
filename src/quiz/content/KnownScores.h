#pragma once

#include "cloud/firestore/DocumentSnapshot.h"
#include "platform/Task.h"

#include <map>

/// What this run of the app last learnt of each child's score record of a quiz, for a run that begins while
/// the database cannot be asked.
class KnownScores
{
public:
    struct Known {
        /// Empty when the child had none.
        QString id;
        /// The id stands in for a record that is still to be found, or made, as its writes are sent.
        bool isStandIn = false;
    };

    /// Reads the child's records of the quiz, and learns from the answer.
    static Task<QuerySnapshot> Read(QString gameId, QString studentId);
    static void Learn(const QString& gameId, const QString& studentId, Known known);
    /// Nothing when this run has not learnt it.
    static std::optional<Known> Of(const QString& gameId, const QString& studentId);

private:
    static std::map<std::pair<QString, QString>, Known>& All();
};
