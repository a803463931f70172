/*
 * Checks where WindowFit places a window, given the screen's available area and the margins of the
 * window's frame. A table holds the cases, and after each the window with its frame must also lie
 * wholly inside the area.
 */
#include "platform/WindowFit.h"

#include <QDebug>

// GoogleTest finds PrintTo by the namespace of its argument, so it must be declared in Qt's,
// should Qt be built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << QDebug::toString(rect).toStdString();
}
QT_END_NAMESPACE

namespace {

struct Placing {
    const char* what;
    QRect window;
    QRect available;
    // The margins lie outside both the given and the expected window.
    QMargins frame;
    QRect expected;
};

const QRect opening{0, 0, 1280, 800};

TEST(WindowFit, LiesWithinTheAvailableAreaAtAShapeTheCanvasIsLaidOutFor)
{
    // A window that must shrink is centred: on the laptop (1366 - 1280) / 2 = 43. Under the title
    // bar the height is 736 - 30 = 706 and the top 32 + 30 = 62. Upright, a width of 800 allows a
    // height of 600, which is 4:3; in the strip, a height of 500 allows a width of 1111, which is
    // 20:9. A window that fits keeps its size and moves just as far as it must: 1366 - 1000 = 366.
    const Placing cases[] = {
        {"4:3", opening, {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},
        {"a laptop", opening, {0, 0, 1366, 768}, {}, {43, 0, 1280, 768}},
        {"its own size", opening, {0, 0, 1280, 800}, {}, opening},
        {"a larger screen", opening, {0, 0, 1920, 1080}, {}, opening},
        {"a wide one", opening, {0, 0, 2560, 1080}, {}, opening},
        {"a panel and a title bar", opening, {0, 32, 1366, 736}, {0, 30, 0, 0}, {43, 62, 1280, 706}},
        {"upright: the height gives way", opening, {0, 0, 800, 1280}, {}, {0, 340, 800, 600}},
        {"a strip: the width gives way", opening, {0, 0, 1920, 500}, {}, {404, 0, 1111, 500}},
        {"onto a smaller screen", {320, 140, 1280, 800}, {1920, 0, 1024, 768}, {}, {1920, 0, 1024, 768}},
        {"onto one that holds it", {2000, 100, 900, 600}, {1920, 0, 1024, 768}, {}, {2000, 100, 900, 600}},
        {"left beyond an unplugged screen",
         {2500, 100, 1000, 700},
         {0, 0, 1366, 768},
         {},
         {366, 68, 1000, 700}},
        {"under a panel", {0, 0, 1000, 700}, {0, 32, 1366, 736}, {0, 30, 0, 0}, {0, 62, 1000, 700}},
    };
    for (const auto& [what, window, available, frame, expected] : cases) {
        const QRect placed = WindowFit::OnScreen(window, available, frame);
        EXPECT_EQ(placed, expected) << what;
        EXPECT_TRUE(available.contains(placed.marginsAdded(frame))) << what;
    }
}

} // namespace
