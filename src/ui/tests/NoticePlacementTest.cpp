/*
 * Runs a table of screens and cards through NoticePlacement::Of and compares the top and scale it
 * returns, with no scene or clock.
 */
#include "ui/widgets/NoticePlacement.h"

namespace {

struct Case {
    const char* what;
    QSizeF area;
    QList<QRectF> cards;
    NoticePlacement::Place expected;
};

TEST(NoticePlacement, KeepsClearOfTheCardsShownNearestItsUsualPlace)
{
    const QSizeF notice{580, 104};
    constexpr double usualTop = 150;
    constexpr double gap = 16;
    const QSizeF wide{1778, 800};
    const QSizeF square{1280, 960};
    // Just above a card means its top less the gap and the notice: 239 - 16 - 104 = 119. At 20:9
    // the band below would start at 657, much further from 150 than 39 is. Under a card at 100,
    // the upper band is 100 - 2 * 16 = 68 high, so the notice shrinks to 68 / 104.
    const Case cases[] = {
        {"nothing shown", wide, {}, {usualTop}},
        {"a card beside it", wide, {{0, 100, 300, 500}}, {usualTop}},
        {"a short card below it", square, {{300, 330, 680, 300}}, {usualTop}},
        {"a card at 4:3: just above it", square, {{300, 239, 680, 482}}, {119}},
        {"the same at 20:9: the band above it is nearer than the band below",
         wide,
         {{549, 159, 680, 482}},
         {39}},
        {"a card too tall for either band: shrunk into the upper",
         wide,
         {{549, 100, 680, 600}},
         {gap, 68.0 / 104}},
        {"a screen full of card: where it was", wide, {{0, 0, 1778, 800}}, {usualTop}},
    };
    for (const auto& [what, area, cards, expected] : cases) {
        const auto place = NoticePlacement::Of(area, notice, usualTop, cards, gap);
        EXPECT_DOUBLE_EQ(place.top, expected.top) << what;
        EXPECT_DOUBLE_EQ(place.scale, expected.scale) << what;
    }
}

} // namespace
