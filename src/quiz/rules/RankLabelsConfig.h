#pragma once

#include <QList>
#include <QString>

#include <optional>

/// Turns raw points into displayed points, and displayed points into a rank.
struct RankLabelsConfig {
    struct RankLabel {
        int minPoints = 0; ///< Displayed points.
        QString labelKey;
        QString icon; ///< A name for `Icon`.

        bool operator==(const RankLabel&) const = default;
    };

    float pointsMultiplier = 10;
    RankLabel defaultRank;  ///< Below every threshold.
    QList<RankLabel> ranks; ///< In any order; of equal thresholds the first counts.

    /// The app's own ranks.
    static const RankLabelsConfig& Standard();

    /// Halves round to even.
    int ModifiedPoints(int points) const;
    RankLabel FindRank(int points) const;
    /// None once every threshold is reached.
    std::optional<RankLabel> FindNextRank(int points) const;
};
