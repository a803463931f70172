/*
 * Scales raw points and finds the rank they reach, as well as the next one to aim for. Both
 * searches scan the whole list, since it need not be sorted.
 */
#include "quiz/rules/RankLabelsConfig.h"

#include "platform/Culture.h"
#include "quiz/rules/Scoring.h"

const RankLabelsConfig& RankLabelsConfig::Standard()
{
    static const RankLabelsConfig config{.defaultRank = {0, "rank_chick", "hatching-chick"},
                                         .ranks = {{50, "rank_rabbit", "rabbit-face"},
                                                   {150, "rank_fox", "fox"},
                                                   {300, "rank_dolphin", "dolphin"},
                                                   {450, "rank_lion", "lion"},
                                                   {700, "rank_owl", "owl"}}};
    return config;
}

int RankLabelsConfig::ModifiedPoints(int points) const
{
    // With the multiplier 10, 15 raw points become 150, which is exactly enough for "rank_fox".
    return Scoring::Clamped(Culture::Round(pointsMultiplier * float(points)));
}

RankLabelsConfig::RankLabel RankLabelsConfig::FindRank(int points) const
{
    const RankLabel* best = nullptr;
    for (const RankLabel& rank : ranks) {
        // The strict comparison between thresholds keeps the first of two equal ones.
        if (rank.minPoints <= points && (!best || rank.minPoints > best->minPoints))
            best = &rank;
    }
    return best ? *best : defaultRank;
}

std::optional<RankLabelsConfig::RankLabel> RankLabelsConfig::FindNextRank(int points) const
{
    std::optional<RankLabel> next;
    for (const RankLabel& rank : ranks) {
        // A threshold that is just reached is no longer next: at 150 points the next standard rank
        // is the one at 300.
        if (rank.minPoints > points && (!next || rank.minPoints < next->minPoints))
            next = rank;
    }
    return next;
}
