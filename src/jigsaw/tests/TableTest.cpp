/*
 * Runs the jigsaw screens in a window and works them by taps, drags and pinches. Open loads a
 * screen and finds its GameController and PuzzleBoard; Play then puts a jigsaw of a chosen picture
 * and grid on the table without going through the choosers. OnScreen turns positions of the puzzle
 * into pixels, which the gestures and the pixel checks need. The workshop, the shelf and the
 * dialog have tests of their own, which open them directly.
 */
#include "Jigsaws.h"
#include "jigsaw/choosers/ChoosePuzzleFromList.h"
#include "jigsaw/choosers/RuntimeGeneration.h"
#include "jigsaw/choosers/SimpleDialog.h"
#include "platform/Settings.h"
#include "support/DemoArt.h"
#include "support/TestServer.h"
#include "support/UiTest.h"

namespace {

// The quotes belong to the value, which is pasted into QML as a string literal.
const QByteArray farm = "'file://" TEST_FOLDER "/../../../demo/art/jigsaw_farm.svg'";

struct TableTest : UiTest {
    void Open(const QByteArray& screen)
    {
        LoadQml("import Pavira.Jigsaw; import Pavira.Audio; Item { SceneAudio {} InputManager {} " + screen +
                "}");
        // Found anew at every Open, because the objects of the scene before are not those of this
        // one.
        game = Get<GameController>();
        board = game->gameCamera;
    }

    void OpenTable() { Open("Backdrop {} PuzzleTable { anchors.fill: parent; anchors.margins: 28 }"); }

    void Play(const QImage& picture, QSize grid)
    {
        auto* generator = Get<PuzzleGenerator_Runtime>();
        generator->cols = grid.width();
        generator->rows = grid.height();
        // The game must let go of its old jigsaw before the new one takes its place.
        game->DestroyPuzzle();
        game->puzzle = generator->CreatePuzzleFromImage(picture);
        game->puzzle->centerDraggedPiece = false;
        game->SetEnabled(true);
        Render();
        // Gives the pieces time to reach their places before a test looks at them.
        Step(1);
    }

    QPoint OnScreen(QPointF world) const { return board->mapToScene(board->FromWorld(world)).toPoint(); }

    void ExpectEveryPieceInView() const
    {
        for (const auto& piece : game->puzzle->pieces) {
            // Two opposite corners are enough, as the board is an upright rectangle. A failed
            // ASSERT leaves only this method, not the test that called it.
            ASSERT_TRUE(board->contains(board->FromWorld(piece.Bounds().topLeft())));
            ASSERT_TRUE(board->contains(board->FromWorld(piece.Bounds().bottomRight())));
        }
    }

    /// A group, unlike a piece alone, is held by its middle.
    void DragTopPieceHome()
    {
        // The piece moved last lies on top, so nothing covers the spot where it is pressed.
        const PuzzlePiece& piece = game->puzzle->pieces[game->puzzle->movedPieces.last()];
        const QPointF held = piece.group ? piece.group->Center(*game->puzzle) : piece.CellCenter();
        // The press lands on a piece, but a group then moves its middle to the pointer. In a pair
        // of 2-unit cells that middle is one unit from the middle of either cell, so aiming from
        // the cell would drop the pair a unit off.
        Drag(OnScreen(piece.CellCenter()), OnScreen(held + piece.startPosition - piece.position), 3);
        Step(0.5);
    }

    GameController* game = nullptr;
    PuzzleBoard* board = nullptr;
};

TEST_F(TableTest, WhateverThePictureEveryPieceIsInViewAndTheWholeShowsNoSeam)
{
    OpenTable();
    // The last grid has 1225 pieces with cells of about 58.5 pixels, so cuts fall between whole
    // pixels.
    for (const auto& [size, grid] :
         {std::pair(QSize(3000, 400), QSize(2, 2)), {{150, 400}, {4, 3}}, {{2048, 2048}, {35, 35}}}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        Play(picture, grid);
        ExpectEveryPieceInView();

        game->puzzle->ReturnAll(0);
        board->update();
        const QRectF bounds = game->puzzle->puzzleBounds;
        // World y points up and screen y down, so the rectangle's bottomLeft is the upper left on
        // screen. Two pixels are left out along the rim, where picture and background blend.
        const QRect area =
            QRect(OnScreen(bounds.bottomLeft()), OnScreen(bounds.topRight())).adjusted(2, 2, -2, -2);
        const QImage shown = window->grabWindow().copy(area);
        int palest = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                palest = std::max(palest, qRed(shown.pixel(x, y)));
        }
        // Pure blue has no red, so red in any pixel means that something behind the pieces shows
        // through.
        EXPECT_LT(palest, 8) << size.width();
    }
}

TEST_F(TableTest, APictureFarFromTheBoardsShapeHasEveryPieceInView)
{
    OpenTable();
    for (const QSize screen : {squareScreen, wideScreen}) {
        Resize(screen);
        // Cells of the tall picture are about 24 by 1000 pixels, those of the wide one about 750
        // by 32.
        for (const QSize size : {QSize(97, 3001), QSize(3001, 97)}) {
            Play(DemoArt("jigsaw_farm", size), {4, 3});
            ExpectEveryPieceInView();
            Shot(QString("jigsaw-%1x%2-%3")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(screen == wideScreen ? "20x9" : "4x3"));
        }
    }
}

TEST_F(TableTest, TheCameraPansZoomsAndStaysStillUnderADraggedPiece)
{
    OpenTable();
    Play(Noise({800, 600}), {2, 2});
    const BoardCamera start = board->camera;
    DragTopPieceHome();
    See("3 / 4");
    EXPECT_EQ(board->camera.position, start.position);

    // A spot with no piece on it, so the drag moves the camera and the point follows the finger by
    // 100 pixels.
    const QPoint empty = OnScreen({3, -2});
    Drag(empty, empty - QPoint(100, 0));
    EXPECT_EQ(OnScreen({3, -2}), empty - QPoint(100, 0));
    Step(1);

    // The first double tap zooms in to 0.4 of the starting size, the second goes back out.
    for (const double zoom : {0.4, 1.0}) {
        const QPoint spot = OnScreen({3, -2});
        Tap(spot);
        Step(0.1);
        Tap(spot);
        EXPECT_NEAR(board->camera.orthographicSize, zoom * start.orthographicSize, 1e-6);
        Step(1);
    }
    EXPECT_LT((board->camera.position - QPointF(3, -2)).manhattanLength(), 0.1);

    // So strong a pinch would zoom out far beyond 1.3 times the start, where the camera has to
    // stop.
    Pinch(PointOf(board), 600, 20);
    EXPECT_NEAR(board->camera.orthographicSize, 1.3 * start.orthographicSize, 1e-6);
}

TEST_F(TableTest, HintsRunOutThePauseHoldsTheTimerAndTimeEndsTheGame)
{
    OpenTable();
    game->timer = 90;
    game->hintLimit = 3;
    Play(DemoArt("jigsaw_sea", {400, 300}), {3, 2});
    // Play has already let one second of the 90 go by.
    EXPECT_TRUE(IsShown("1:29"));
    for (int hint = 0; hint < 3; ++hint)
        Tap("jigsaw_hint");
    EXPECT_FALSE(IsShown("jigsaw_hint"));
    // The button is gone, but a direct call must respect the limit too.
    game->ShowHint();
    See("3 / 6");

    PressBack();
    // Longer than the time left, so a timer that ran on during the pause would lose the game.
    Skip(100);
    Tap("jigsaw_sounds");
    EXPECT_EQ(Settings::Get().GetInt("SoundPlayer", 1), 0);
    Shots("jigsaw-pause");
    PressBack();
    EXPECT_FALSE(game->HasLost() || IsShown("jigsaw_resume"));

    Skip(90);
    See("jigsaw_lost");
    Shots("jigsaw-lost");
    Tap("jigsaw_restart");
    See("6 / 6");
    // 3725 is 3600 + 2 * 60 + 5; the seconds are padded to two digits, the minutes are not.
    EXPECT_EQ(GameController::SecondsToTimeString(3725), "1:2:05");

    game->Pause();
    // The pause has to end with the jigsaw, as the Clock is shared.
    game->DestroyPuzzle();
    EXPECT_FALSE(Clock::Get().IsPaused());
}

TEST_F(TableTest, TheWorkshopCutsAJigsawAndListsItOnceSaved)
{
    const auto workshop = [](const QByteArray& image) {
        return "PuzzleWorkshop { anchors.fill: parent; generation.image: " + image +
               "; saved.sourceImages: [" + farm + "] }";
    };
    Open(workshop(farm));
    See("jigsaw_none_saved");
    Tap("jigsaw_new");
    // The fraction is dropped: the jigsaw is listed below as 4x3.
    Get<RuntimeGeneration>()->SetCols(4.9);
    Tap(PointOf(See("jigsaw_rows"), {0.11, 0.5}));
    Shots("jigsaw-new");
    Tap("jigsaw_start");
    Step(1);
    for (int piece = 0; piece < 5; ++piece)
        DragTopPieceHome();
    Tap("jigsaw_shuffle");
    Step(1);
    Shots("jigsaw-workshop");
    const QString left = game->PiecesLeft();
    game->Save();

    Restart();
    // Another image is offered now, so the farm can only come from what was saved.
    Open(workshop("'qrc:/img/app-icon.svg'"));
    See("jigsaw_farm 4x3");
    Shots("jigsaw-saved");
    Tap("jigsaw_farm 4x3");
    See(left);
    EXPECT_EQ(game->puzzle->name, "Puzzle_jigsaw_farm_4x3");
    // A hint sends home a piece on its own only, so pieces left joined to each other are carried home.
    for (auto moves = game->puzzle->pieces.size(); moves > 0 && !game->puzzle->movedPieces.isEmpty();
         --moves) {
        // Each turn sends at least one piece home, so as many turns as pieces are enough, and the
        // bound ends the loop if a move fails.
        if (game->puzzle->UngroupedPieces().isEmpty())
            DragTopPieceHome();
        else
            Tap("jigsaw_hint");
    }
    // The praise waits for a while after the win.
    EXPECT_FALSE(IsShown("quiz_right"));
    ASSERT_TRUE(WaitFor([&] { return game->HasWon(); }));
    Step(6);
    See("quiz_right");
    Shots("jigsaw-won");
    EXPECT_EQ(game->background->color.alphaF(), 1);
}

TEST_F(TableTest, AFailedGenerationEndsTheWait)
{
    const TestServer server;
    Open("PuzzleWorkshop { anchors.fill: parent; generation.pathToImage: '" +
         server.Url("/gone?token=x").toUtf8() + "' }");
    Tap("jigsaw_new");
    Tap("jigsaw_start");
    See("jigsaw_failed");
    // The address is logged without its query.
    EXPECT_TRUE(log.Has("Probably this is wrong external source: ") && !log.Has("token"));
}

TEST_F(TableTest, TheShelfPlaysAFreshCopyOfTheChosenJigsaw)
{
    Open("PuzzleShelf { anchors.fill: parent }");
    auto* chooser = Get<ChoosePuzzleFromList>();
    const QImage picture = DemoArt("jigsaw_farm", {200, 200});
    const auto small = MakeJigsaw({2, 2}, 100, "small", picture);
    small->GenerateBackground(picture, true, true);
    chooser->SetPuzzles({{*small, *small->background},
                         {*MakeJigsaw({3, 2}, 100, "large", DemoArt("jigsaw_sea", {300, 200}))}});
    chooser->SetEnabled(true);
    Tap("jigsaw_hint");
    See("3 / 4");
    Shots("jigsaw-shelf");
    Tap("Puzzle_large_3x2");
    See("6 / 6");
    // There are two jigsaws, so 7 is out of range and the second stays active.
    chooser->SwitchPuzzle(7);
    EXPECT_EQ(chooser->activePuzzle, 1);
    Tap("Puzzle_small_2x2");
    // The small one was left at 3 of 4 and comes back whole, since play touches only a copy.
    See("4 / 4");
}

TEST_F(TableTest, ADialogWrapsItsLinesAndGoesOnByTimeOrByTap)
{
    // With a limit of 10 the first text breaks after its tenth character. The second message
    // passes at once but still runs its action. The third names character 5 of two, and the one
    // before it, the fox, stays.
    const QByteArray messages =
        R"(dialog.characters: ["owl", "fox"]; dialog.lineLengthLimit: 10; dialog.messages: [
        DialogMessage { text: "Bonjour ! On y va ?"; delay: 2 },
        DialogMessage { text: "passed"; delay: 0; characterId: 1; onStartAction: root.objectName = "fired" },
        DialogMessage { text: "a<br>b"; characterId: 5; inverted: true } ] })";
    LoadQml("import Pavira.Jigsaw; MessageWindow { id: root; " + messages);
    See("Bonjour ! \nOn y va ?");
    Shots("jigsaw-dialog");
    See("a\nb");
    Step(5);
    Tap("next");
    EXPECT_FALSE(Get<SimpleDialog>()->IsOpen());

    LoadQml("import Pavira.Jigsaw; MessageWindow { id: root; hasNextButton: false; dialog.pauseGame: true; " +
            messages);
    EXPECT_TRUE(Clock::Get().IsPaused());
    Tap(QPoint(10, 10));
    EXPECT_TRUE(IsShown("a\nb") && IsShown("fired"));
    EXPECT_EQ(Get<SimpleDialog>()->Character(), "fox");
    Tap(QPoint(10, 10));
    EXPECT_FALSE(Clock::Get().IsPaused());
}

} // namespace
