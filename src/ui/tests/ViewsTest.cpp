/*
 * Follows views, their stack and the tabs through the text that Views.qml appends to its "events"
 * property. Events moves the clock, returns that text and clears it, so each expectation holds
 * exactly what happened since the previous call, in order. Leaving a call out therefore changes
 * what the next one returns.
 */
#include "support/UiTest.h"
#include "ui/views/SubjectView.h"
#include "ui/views/TabMenu.h"
#include "ui/views/ViewStack.h"

namespace {

struct ViewsTest : UiTest {
    /// What happened since the last call, after `seconds` more.
    QString Events(double seconds = 0)
    {
        if (seconds > 0)
            Step(seconds);
        const QString events = page->property("events").toString();
        page->setProperty("events", "");
        return events;
    }

    // Members are initialised in the order written: the page must be loaded before Get can find
    // anything in it. The last one lets the opening play and takes its events away, so each test
    // starts with none.
    QQuickItem* page = Load(TEST_FOLDER "/Views.qml");
    ViewStack* stack = Get<ViewStack>();
    View* a = Get<View>("a");
    View* b = Get<View>("b");
    View* c = Get<View>("c");
    QString opening = Events(0.6);
};

TEST_F(ViewsTest, AChangeHidesToTheEndWaitsAndThenDisplays)
{
    EXPECT_TRUE(opening.endsWith("a.pre a.view"));
    a->Select();
    // Selecting the view that is already current does nothing, unlike Reselect, which displays it
    // again.
    EXPECT_EQ(Events(0.1), "");

    stack->SelectNext();
    EXPECT_EQ(Events(), "a.startHide a.next");
    // A view on its way out no longer takes taps.
    Tap(PointOf(Find("in A")));
    EXPECT_EQ(page->property("taps"), 0);
    EXPECT_EQ(Events(0.7), "a.hide");
    // The old view is gone and the new one has not begun: this is the wait between the two.
    EXPECT_FALSE(IsShown("B"));
    EXPECT_EQ(Events(0.3), "b.pre");
    EXPECT_EQ(Find("B")->state(), "Display");
    EXPECT_NEAR(Find("B")->property("normalizedTime").toDouble(), 0.4, 0.1);
    EXPECT_EQ(Events(0.4), "b.view");

    Clock::Get().SetTimeScale(0);
    PressBack();
    // Views change at their usual pace with game time stopped.
    EXPECT_EQ(Events(1.2), "b.startHide b.previous b.hide a.pre a.view");
    PressBack();
    // "a" has no view before it, so the back key is reported but changes nothing.
    EXPECT_EQ(Events(0.1), "a.previous");
    Tap("in A");
    EXPECT_EQ(page->property("taps"), 1);
}

TEST_F(ViewsTest, ALaterRequestTakesOver)
{
    a->Reselect();
    EXPECT_EQ(Events(0.6), "a.pre a.view");

    b->Select();
    Step(0.2);
    c->Select();
    // The second request restarts the hiding of "a" and replaces the first, so "b" is never
    // displayed.
    EXPECT_EQ(Events(0.7), "a.startHide a.startHide a.hide c.pre c.view");

    page->setVisible(false);
    page->setVisible(true);
    EXPECT_EQ(Events(0.1), "c.pre c.view");

    a->Select();
    Events(0.7);
    a->Unselect();
    Step(0.2);
    c->Select();
    EXPECT_EQ(Events(0.7), "a.startHide a.startHide a.hide c.pre c.view");
    EXPECT_TRUE(log.Has("Cette vue fait buguer"));

    c->Unselect();
    EXPECT_EQ(Events(0.1), "c.startHide c.hide");
    EXPECT_FALSE(stack->CurrentSelection());
}

TEST_F(ViewsTest, ACopyOfTheSubjectFliesIntoTheView)
{
    auto* subject = Find("subject");
    Get<SubjectView>()->Display(subject);
    // The original is out of sight while its copy flies, and is back 1.2 s later.
    EXPECT_FALSE(subject->isVisible());
    Step(1.2);
    EXPECT_TRUE(subject->isVisible());
    const QImage screen = Shot("subject-view");
    EXPECT_EQ(screen.pixelColor(610, 310), Qt::red);
    EXPECT_EQ(screen.pixelColor(890, 590), Qt::red);
}

TEST_F(ViewsTest, TabsUnselectTheirSiblingsAndAreReachedFromTheRoot)
{
    auto* first = Get<TabMenu>("first");
    first->Select();
    first->Select();
    // Selecting the current tab again unselects it first.
    EXPECT_EQ(Events(0.1), "+first -first +first");

    Get<TabMenu>("leaf")->LinkSelect();
    // LinkSelect on the leaf selects from the root downwards and unselects the sibling on the way.
    EXPECT_EQ(Events(0.7), "+root -first +second +leaf a.startHide a.hide c.pre c.view");
    first->Unselect();
    EXPECT_EQ(Events(0.1), "");
}

} // namespace
