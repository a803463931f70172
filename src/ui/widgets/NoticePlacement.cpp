/*
 * Works on heights alone: cards that overlap the centred notice sideways become taken spans, the
 * gaps between these become free bands, and the notice goes to the band that moves it least.
 */
#include "ui/widgets/NoticePlacement.h"

#include <algorithm>

NoticePlacement::Place NoticePlacement::Of(QSizeF area, QSizeF notice, double usualTop,
                                           const QList<QRectF>& cards, double gap)
{
    const double left = (area.width() - notice.width()) / 2;
    const double right = left + notice.width();
    // What the cards in the notice's way take of the height, a gap around each.
    QList<std::pair<double, double>> taken;
    for (const QRectF& card : cards)
        if (!card.isEmpty() && card.left() < right && card.right() > left)
            taken.append({card.top() - gap, card.bottom() + gap});
    const auto covers = [&](double top, double height) {
        // Strict on both sides, so a notice that just touches a span is clear of it.
        return std::ranges::any_of(taken,
                                   [&](auto span) { return top < span.second && top + height > span.first; });
    };
    if (!covers(usualTop, notice.height()))
        return {usualTop};

    // The sweep below needs the spans in order of their tops.
    std::ranges::sort(taken);
    QList<std::pair<double, double>> bands;
    double from = gap;
    // In a height of 600 with a gap of 10, a card from 100 to 200 takes 90 to 210 and leaves the
    // bands 10 to 90 and 210 to 590.
    for (const auto& [top, bottom] : taken) {
        if (top > from)
            bands.append({from, top});
        // The maximum keeps a short card lying within a taller one's span from moving the sweep
        // back up.
        from = std::max(from, bottom);
    }
    if (area.height() - gap > from)
        bands.append({from, area.height() - gap});

    const std::pair<double, double>* nearest = nullptr;
    double nearestTop = 0;
    for (const auto& band : bands) {
        if (band.second - band.first < notice.height())
            continue;
        // With those bands, a notice 100 high and usually at 120 does not fit the first, and is
        // clamped to 210 in the second.
        const double top = std::clamp(usualTop, band.first, band.second - notice.height());
        // On a tie the upper band stays.
        if (!nearest || std::abs(top - usualTop) < std::abs(nearestTop - usualTop)) {
            nearest = &band;
            nearestTop = top;
        }
    }
    if (nearest)
        return {nearestTop};
    const auto tallest =
        std::ranges::max_element(bands, {}, [](auto band) { return band.second - band.first; });
    // The cards leave no band at all: the notice keeps its usual place and full size.
    if (tallest == bands.end())
        return {usualTop};
    // A notice 400 high there gets the second band, 380 high: top 210, scale 0.95.
    return {tallest->first, (tallest->second - tallest->first) / notice.height()};
}
