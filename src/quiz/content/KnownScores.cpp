/*
 * Keeps, per pair of quiz and child, the id of the score record last seen, so that a later caller
 * can ask `Of` without a query.
 */
#include "quiz/content/KnownScores.h"

#include "platform/Platform.h"
#include "quiz/content/Scores.h"

Task<QuerySnapshot> KnownScores::Read(QString gameId, QString studentId)
{
    auto stored = co_await Scores::Of(gameId, studentId).Get();
    // A failed read teaches nothing, so what was learnt earlier stays. An empty answer is learnt
    // as an empty id, which differs from not knowing.
    if (stored)
        Learn(gameId, studentId, {stored->isEmpty() ? QString() : stored->first().id});
    co_return stored;
}

void KnownScores::Learn(const QString& gameId, const QString& studentId, Known known)
{
    All()[{gameId, studentId}] = std::move(known);
}

std::optional<KnownScores::Known> KnownScores::Of(const QString& gameId, const QString& studentId)
{
    const auto& all = All();
    const auto known = all.find({gameId, studentId});
    return known == all.end() ? std::nullopt : std::optional(known->second);
}

std::map<std::pair<QString, QString>, KnownScores::Known>& KnownScores::All()
{
    // The run's own, so that a new run starts knowing nothing.
    return Platform::Get().Service<std::map<std::pair<QString, QString>, Known>>();
}
