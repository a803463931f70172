#pragma once

#include <QSizeF>

/// The share of an area's width that the news widgets leave free on each side of a picture or a video.
inline float FitVerticallyMargin(QSizeF area, QSizeF medium)
{
    // Past this, the margins would squeeze a tall medium below the area's height, and in the end meet.
    constexpr float widest = 0.36f;
    if (area.isEmpty() || medium.isEmpty())
        return 0;
    const float fittedWidth = float(medium.width()) / (float(medium.height()) / float(area.height()));
    return std::min(0.1f * float(area.width()) / fittedWidth, widest);
}
