/*
 * Solves one jigsaw by dragging its pieces home, leaves another after four of twelve, and checks
 * that the stored answers tell the two apart. The drags are computed from the game's own pieces
 * and camera, so they hold wherever the pieces lie.
 */
#include "Journey.h"

#include "jigsaw/play/GameController.h"

namespace {

class JigsawJourney : public Journey
{
protected:
    /// Drags home the piece that lies on top.
    void PlaceOnePiece(GameController& game)
    {
        // Goes from the puzzle's world to the camera item, then to the scene, where the drag takes
        // place.
        const auto onScreen = [&](QPointF world) {
            return game.gameCamera->mapToScene(game.gameCamera->FromWorld(world)).toPoint();
        };
        // The last moved piece lies on top, so the press cannot land on another one.
        const PuzzlePiece& piece = game.puzzle->pieces[game.puzzle->movedPieces.last()];
        // The piece is held by its cell's centre and moved by what it lacks: at (300, 200) with
        // its start at (100, 50), by (-200, -150).
        Drag(onScreen(piece.CellCenter()),
             onScreen(piece.CellCenter() + piece.startPosition - piece.position), 3);
        Step(0.5);
    }

    /// Whether each jigsaw answered so far was finished, by question id.
    QMap<QString, bool> Ended()
    {
        QMap<QString, bool> ended;
        for (const auto& score : cloud.List("StudentAnswers")) {
            for (const auto& answer : cloud.List("StudentAnswers/" + score.id + "/Answers"))
                ended[answer["questionId"].ToText()] = answer["isEnded"].ToBool();
        }
        return ended;
    }
};

} // namespace

TEST_F(JigsawJourney, OneJigsawIsSolvedByDraggingAndAnotherLeftUnfinished)
{
    StartPlaying();
    GoToPlace("home");
    OpenTiles({cloud.Read("Classrooms/maison")["name"].ToText(), "Les puzzles", "La ferme et la mer"});
    Tap("quiz_start");
    Tap("jigsaw_shape_star");
    WaitForBackgroundWork();
    // As the child sees it once the start button has faded in.
    Step(1);
    Shots("jigsaw-choices");
    Tap("quiz_show_answers");
    See("6 / 6");
    Step(1);

    auto& game = *Get<GameController>();
    while (game.puzzle->remainingPieces() > 0)
        PlaceOnePiece(game);
    See("jigsaw_won");
    Shots("jigsaw-solved");
    Tap("quiz_submit");
    See("Bravo ! Ton puzzle est magnifique");

    Tap("next");
    Tap("jigsaw_shape_heart");
    Step(1);
    Shots("jigsaw-choices-picture");
    Tap("quiz_show_answers");
    See("12 / 12");
    Step(1);
    Shots("jigsaw-scattered");
    for (int piece = 0; piece < 4; ++piece)
        PlaceOnePiece(game);
    Shots("jigsaw-playing");
    Tap("quiz_submit");

    // Answers may arrive after the tap, so both are awaited before their values are compared.
    ASSERT_TRUE(WaitFor([&] { return Ended().size() == 2; }));
    EXPECT_EQ(Ended(), (QMap<QString, bool>{{"ferme", true}, {"mer", false}}));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
