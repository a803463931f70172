/*
 * Turns a raw score into the texts and bar fraction of a grade. Points and maximum are both
 * converted first, so that the percentage agrees with the points written beside it.
 */
#pragma once

#include "platform/Culture.h"
#include "quiz/rules/RankLabelsConfig.h"
#include "reports/rules/Results.h"

#include <QObject>

/// A score as `StudentGradeView` and `TeacherGradeView` show it, in displayed points.
struct Grade {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(QString pointsText MEMBER pointsText)
    Q_PROPERTY(float percentFill MEMBER percentFill)

public:
    /// At most two decimals, in the current culture.
    static QString Number(double percent) { return Culture::FormatNumber(float(Culture::Round(percent, 2))); }

    static Grade Of(const Score& raw, const RankLabelsConfig& config, const QString& title = {})
    {
        const Score shown{config.ModifiedPoints(raw.points), config.ModifiedPoints(raw.maxPoints)};
        // An unplayed score, or one without a maximum to divide by, keeps the dash and an empty
        // bar.
        if (!raw.played || shown.maxPoints <= 0)
            return {title};
        // Text and bar share the same rounding: 1 displayed point out of 3 gives 33.33 for the
        // text, "1/3", and a fill of 0.3333.
        return {title, Number(shown.Percent()) + '%', QString("%1/%2").arg(shown.points).arg(shown.maxPoints),
                float(Culture::Round(shown.Percent(), 2)) / 100};
    }

    QString title;
    QString percentText = "-";
    QString pointsText;
    float percentFill = 0;
};
