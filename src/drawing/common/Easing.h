#pragma once

#include <algorithm>

/// The share of the way left that something which follows at `speed` per second covers in `seconds`.
inline double EasingStep(double speed, double seconds)
{
    return std::clamp(speed * seconds, 0.0, 1.0);
}
