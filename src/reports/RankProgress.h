/*
 * Turns raw points into the texts, the icon and the bar fraction of a rank display. The points are
 * converted by the configuration first, and the lookups, texts and fraction all use the converted
 * value.
 */
#pragma once

#include "localisation/LanguageManager.h"
#include "quiz/rules/RankLabelsConfig.h"

/// What `RankProgressView` shows: the rank reached, and the way to the next.
struct RankProgress {
    Q_GADGET
    Q_PROPERTY(QString currentRankText MEMBER currentRankText)
    Q_PROPERTY(QString currentRankIcon MEMBER currentRankIcon)
    Q_PROPERTY(QString nextRankText MEMBER nextRankText)
    Q_PROPERTY(float progress MEMBER progress)

public:
    static RankProgress Of(int rawPoints, const RankLabelsConfig& config)
    {
        const LanguageManager& language = LanguageManager::Get();
        const auto describe = [&](int points, const RankLabelsConfig::RankLabel& rank) -> QString {
            return language.GetText("pts_value", {QString::number(points)}) + " : " +
                   language.GetText(rank.labelKey);
        };
        const int points = config.ModifiedPoints(rawPoints);
        const auto rank = config.FindRank(points);
        const auto next = config.FindNextRank(points);
        // At the highest rank there is no next threshold to measure against, so the bar is simply
        // full.
        if (!next)
            return {describe(points, rank), rank.icon, language.GetText("max_rank"), 1};
        // The bar covers only the stretch between two ranks. With ranks from 100 and 300, 150
        // points give (150 - 100) / (300 - 100) = 0.25, and the next text starts with "150/".
        return {describe(points, rank), rank.icon,
                QString::number(points) + '/' + describe(next->minPoints, *next),
                (float(points) - float(rank.minPoints)) / float(next->minPoints - rank.minPoints)};
    }

    QString currentRankText;
    QString currentRankIcon;
    QString nextRankText;
    float progress = 0;
};
