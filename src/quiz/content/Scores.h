#pragma once

#include "cloud/FirebaseSetup.h"

/// Where the children's scores are stored.
namespace Scores {

inline CollectionReference Collection()
{
    return FirebaseSetup::db->Collection("StudentAnswers");
}

/// One child's documents for one quiz; as a rule there is one at most.
inline Query Of(const QString& gameId, const QString& studentId)
{
    return Collection().WhereEqualTo("gameId", gameId).WhereEqualTo("studentId", studentId);
}

} // namespace Scores
