/*
 * Does the arithmetic of scores, with results held within the range of int so that extreme values
 * neither wrap nor overflow.
 */
#include "quiz/rules/Scoring.h"

int Scoring::Clamped(double value)
{
    return int(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> Scoring::Percent(int points, int maxPoints)
{
    if (maxPoints == 0)
        return {};
    // The conversion to int cuts off the fraction: 2 of 3 points give 66.
    return Clamped(float(points) / float(maxPoints) * 100);
}

int Scoring::Stars(int percent)
{
    // Integer division: 79 % gives 3 stars, and anything above 100 % still gives 5.
    return std::clamp(percent / 20, 0, maxStars);
}

int Scoring::TotalPoints(const Quiz& quiz)
{
    double total = 0;
    for (const RoundData& round : quiz.loadedData.allRoundData) {
        for (const QuestionPtr& question : round.questions)
            total += question->pointsAddedForCorrectAnswer;
    }
    return Clamped(total);
}

std::optional<int> Scoring::Price(const QString& tier)
{
    static const QHash<QString, int> prices{
        {"level1", 10}, {"level2", 50}, {"level3", 200}, {"level4", 500}, {"level5", 2500}};
    return prices.contains(tier) ? std::optional(prices[tier]) : std::nullopt;
}
