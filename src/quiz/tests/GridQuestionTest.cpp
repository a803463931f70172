/*
 * Checks which grids can be built from a question's responses, then plays one grid by dragging
 * items between cells and the bar. Carry drags by names on the screen, and LiesIn tells where an
 * item ended up.
 */
#include "quiz/rules/PlacementGrid.h"
#include "quiz/tests/QuizTest.h"

namespace {

class GridQuestion : public QuizTest
{
protected:
    void Carry(const QString& item, QPoint to) { Drag(PointOf(See("item:" + item)), to); }
    void Carry(const QString& item, const QString& slot) { Carry(item, PointOf(See("slot:" + slot))); }

    // Compares places by the item's centre, so an item need not fill its slot or line up with it.
    bool LiesIn(const QString& item, const QString& slot)
    {
        const QPoint centre = PointOf(See("item:" + item));
        const QQuickItem* place = See("slot:" + slot);
        return place->contains(place->mapFromScene(centre));
    }
};

} // namespace

TEST(PlacementGrids, AQuestionThatCannotBeAnsweredIsRefused)
{
    const auto gridOf = [](QList<AnswerTWHElement> responses) {
        return PlacementGrid::Of({{responses, {}}});
    };
    EXPECT_FALSE(gridOf({{"given", "", false, "nowhere"}}));
    EXPECT_FALSE(gridOf({{"wanted", "", true, "G1"}}));
    // Two items may not share a cell, even when one is given and the other wanted.
    EXPECT_FALSE(gridOf({{"given", "", false, "A1"}, {"wanted", "", true, "A1"}}));
    // D is the fourth column; the grid has two rows although only row 1 is used.
    EXPECT_EQ(gridOf({{"wanted", "", true, "D1"}})->Size(), QSize(4, 2));
    EXPECT_TRUE(PlacementGrid::Of({}));
}

TEST_F(GridQuestion, ItemsTradePlacesOrGoBackAndADistractorMustStayInTheBar)
{
    ShowScene({{"grid", "GridQuestion"}});
    Play(R"({"type": "grid", "answers": [
        {"responses": [{"id": "given", "text": "Un", "caseAnswer": "B2"},
                       {"id": "wanted", "text": "@/red.png", "goodAnswer": true, "caseAnswer": "A1"}]},
        {"intrus": [{"id": "odd", "text": "שלום"}]}]})");
    ShowAnswers();

    Carry("given", "A2");
    EXPECT_TRUE(LiesIn("given", "B2")) << "a given item stays";
    Carry("wanted", "B2");
    EXPECT_TRUE(LiesIn("wanted", "Bar")) << "its cell takes no drop";
    Carry("wanted", "B1");
    Carry("wanted", QPoint(20, 400));
    EXPECT_TRUE(LiesIn("wanted", "B1")) << "dropped outside, it goes back";

    // B1 holds "wanted" by now. As "odd" comes from the bar, the trade sends "wanted" there.
    Carry("odd", "B1");
    EXPECT_TRUE(LiesIn("odd", "B1") && LiesIn("wanted", "Bar"));
    Carry("wanted", "A2");
    Carry("odd", "A1");
    // A trade between two cells: "wanted" goes from A2 to A1 and "odd" from A1 to A2.
    Carry("wanted", "A1");
    EXPECT_TRUE(LiesIn("wanted", "A1") && LiesIn("odd", "A2"));

    // The distractor in A2 makes the whole answer false, though both other items are right.
    Tap("quiz_submit");
    See("wrong:odd");
    EXPECT_TRUE(IsShown("right:wanted") && IsShown("right:given"));
    EXPECT_EQ(AwaitVerdict(), Verdict::False);
}
