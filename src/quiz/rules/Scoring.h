#pragma once

#include "quiz/records/Quiz.h"

#include <optional>

/// Percentages, stars and prices.
namespace Scoring {

constexpr int maxStars = 5;
/// Coins for each raw point.
constexpr int firstRunMultiplicator = 10;
constexpr int replayMultiplicator = 1;

/// The nearest value that a score or a purse can hold.
int Clamped(double value);

/// The whole part; none when there was nothing to win.
std::optional<int> Percent(int points, int maxPoints);
/// One for each full 20 %.
int Stars(int percent);
/// The raw points of all the quiz's questions.
int TotalPoints(const Quiz& quiz);

/// In coins; none for a tier that is not known.
std::optional<int> Price(const QString& tier);

} // namespace Scoring
