/*
 * Checks when a RestWatch reports rest, by stepping time around a 20 second limit and mixing in
 * pointer moves, touches, keys and hiding. RestsIn brackets the limit from both sides, so a count
 * that starts too early fails as surely as one too late.
 */
#include "shell/input/RestWatch.h"
#include "support/UiTest.h"

#include <QTest>

namespace {

class RestWatches : public UiTest
{
protected:
    RestWatches()
    {
        LoadQml("import Pavira.Shell; Item { anchors.fill: parent; RestWatch {} }");
        watch = Get<RestWatch>();
    }

    /// Whether it rests `seconds` from now, and not a moment before.
    bool RestsIn(double seconds)
    {
        // For 20 this looks at 19.9 s and again at 20.1 s.
        Step(seconds - 0.1);
        if (watch->IsResting())
            return false;
        Step(0.2);
        return watch->IsResting();
    }

    RestWatch* watch;
};

TEST_F(RestWatches, ATouchAKeyOrTheReturnToViewCountAfreshAndAPassingPointerDoesNot)
{
    EXPECT_TRUE(RestsIn(20));

    QTest::mouseMove(window, {10, 10});
    QTest::mouseMove(window, {150, 120});
    Step();
    EXPECT_TRUE(watch->IsResting()) << "a pointer that only passes is no one's doing";

    Tap(QPoint(100, 100));
    EXPECT_FALSE(watch->IsResting());
    // Had the key not restarted the count, rest would come 8 s after it and fail the check at
    // 19.9.
    Step(12);
    PressKey(Qt::Key_Shift);
    EXPECT_TRUE(RestsIn(20)) << "the key counted afresh";

    watch->Item()->setVisible(false);
    Step(30);
    EXPECT_FALSE(watch->IsResting()) << "out of view, nothing rests";
    watch->Item()->setVisible(true);
    EXPECT_TRUE(RestsIn(20));
}

} // namespace
