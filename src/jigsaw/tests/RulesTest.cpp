/*
 * Checks the rules of the game on a PuzzleController alone, with no window: what a press, a drag
 * and a release do, when pieces go home or join, where they are scattered, and how progress is
 * stored. Tests drive the controller through Frame, which moves the time on and hands it one
 * pointer state; Carry and Click are built from such frames. Spread takes the pieces out of reach
 * of each other first, so that a join or a return can only come from the move under test.
 * Scattering and random play run on fixed seeds, so a failure can be repeated.
 */
#include "Jigsaws.h"
#include "platform/Culture.h"
#include "platform/Settings.h"
#include "support/PlatformTest.h"

namespace {

struct RulesTest : PlatformTest {
    /// Lays every piece far from home and from the others.
    void Spread()
    {
        // Piece 0 goes to (100, 100), piece 1 to (150, 100) and so on: gaps of 50 units against
        // cells of 2.
        for (const auto& piece : puzzle->pieces)
            puzzle->MovePiece(piece.id, {100.0 + 50 * piece.id, 100}, false, 0);
    }

    PuzzleState Frame(QPointF pointer, bool down, double rotation = 0)
    {
        // Steps of 0.2 keep two presses further apart than the tenth of a second within which a
        // second press is ignored.
        time += 0.2;
        // Pieces on their way move on before the pointer is read, so a test can look at positions
        // after a frame.
        puzzle->Advance(1);
        return puzzle->ProcessPuzzle(pointer, down, rotation, {time, 0.2});
    }

    /// Takes hold of the piece and lets go when it lies at `target`.
    PuzzleState Carry(int id, QPointF target)
    {
        const QPointF pointer = Piece(id).CellCenter();
        Frame(pointer, true);
        // The position is read after the press, because taking hold can shift what is held: a
        // group jumps so that its middle is under the pointer. From there the pointer travels as
        // far as the piece must: from (100, 100) to (20, 30) is a shift of (-80, -70).
        const QPointF end = pointer + target - Piece(id).position;
        Frame(end, true);
        return Frame(end, false);
    }

    // Unlike Carry, returns what the press did, not the release.
    PuzzleState Click(int id)
    {
        const auto state = Frame(Piece(id).CellCenter(), true);
        Frame(Piece(id).CellCenter(), false);
        return state;
    }

    /// No two pieces cover each other.
    void ExpectApart(const std::string& when) const
    {
        for (const auto& piece : puzzle->pieces) {
            for (const auto& other : puzzle->pieces) {
                // Pieces that lie apart have an empty intersection of area 0; the tolerance lets
                // edges touch despite rounding.
                const QRectF common = piece.Bounds() & other.Bounds();
                // Takes each pair once and skips the piece itself.
                if (other.id > piece.id)
                    EXPECT_LT(common.width() * common.height(), 1e-9)
                        << piece.id << " and " << other.id << " " << when;
            }
        }
    }

    // Relies on a piece's id being its index in `pieces`.
    PuzzlePiece& Piece(int id) { return puzzle->pieces[id]; }
    QPointF Home(int id) { return Piece(id).startPosition; }
    /// Where `id` fits against `other` as that lies now.
    QPointF Beside(int id, int other) { return Piece(other).position + Home(id) - Home(other); }

    // Cells of 200 pixels are 2 units wide, so the picture spans x from -3 to 3 and y from -2 to
    // 2. Tests that need another shape replace it.
    std::shared_ptr<PuzzleController> puzzle = MakeJigsaw({3, 2});
    double time = 0;
};

TEST_F(RulesTest, APieceGoesHomeFromNearEnoughAndThenStays)
{
    Spread();
    // 0.76 just misses the allowed distance of 0.75, so the piece stays where it was dropped.
    EXPECT_EQ(Carry(0, Home(0) + QPointF(0.76, 0)), PuzzleState::DropPiece);
    EXPECT_EQ(Carry(0, Home(0) + QPointF(0.2, 0)), PuzzleState::ReturnPiece);
    EXPECT_EQ(puzzle->remainingPieces(), 5);
    EXPECT_EQ(Click(0), PuzzleState::None);
    EXPECT_EQ(Piece(0).position, Home(0));

    puzzle->randomizeRotation = true;
    for (const auto& [angle, inPlace] : {std::pair(30, false), std::pair(-15, true)}) {
        Piece(0).angle = angle;
        EXPECT_EQ(puzzle->IsPieceInPlace(0, 0.75, 10), inPlace);
    }
}

TEST_F(RulesTest, APressTakesThePieceThatLeftHomeLastButNotTwiceInATenthOfASecond)
{
    // Both pieces end up on the same spot, 4 first and then 1.
    for (const int id : {4, 1})
        puzzle->MovePiece(id, {20, 20}, false, 0);
    // A position is the upper left corner of a cell and y points up, so the middle of a cell at
    // (20, 20) is (21, 19).
    const QPointF spot(21, 19);
    EXPECT_EQ(puzzle->ProcessPuzzle(spot, true, 0, {1}), PuzzleState::DragPiece);
    EXPECT_EQ(puzzle->GetCurrentPiece()->id, 1);
    EXPECT_EQ(Piece(1).position, QPointF(20, 20));
    // The times are given by hand, since Frame's steps are too long: the second press comes 0.05
    // after the first.
    puzzle->ProcessPuzzle(spot, false, 0, {1.02});
    EXPECT_EQ(puzzle->ProcessPuzzle(spot, true, 0, {1.05}), PuzzleState::None);
}

TEST_F(RulesTest, NeighboursJoinMoveAsOneAndGoHomeTogether)
{
    Spread();
    Carry(0, Beside(0, 1) + QPointF(0.2, 0.1));
    EXPECT_EQ(Piece(0).position, Beside(0, 1));
    Carry(3, Beside(3, 4));
    // Piece 3 brings 4 along, so one drop joins two pairs into a group of four.
    Carry(3, Beside(3, 0) + QPointF(0, 0.25));
    EXPECT_EQ(puzzle->HolderOf(Piece(1)).size(), 4);
    EXPECT_EQ(puzzle->UngroupedPieces(), (QList{2, 5}));

    // The group lies just too far from home; the piece that joins it is found home, and takes it along.
    puzzle->allowedDistance = 0.2;
    EXPECT_EQ(Carry(4, Home(4) + QPointF(0.21, 0)), PuzzleState::DropPiece);
    puzzle->allowedDistance = 0.75;
    EXPECT_EQ(Carry(2, Home(2)), PuzzleState::ReturnPiece);
    EXPECT_EQ(puzzle->movedPieces, QList{5});
    // With -1 no piece is named, and the one still out, 5, is sent home. The win is reported by
    // the next frame.
    puzzle->ReturnPiece(-1, -1);
    EXPECT_EQ(Frame({}, false), PuzzleState::PuzzleAssembled);
}

TEST_F(RulesTest, ExactlyTheNeighboursInFitJoinWhateverTheirTabsAndSize)
{
    // Cells are 0.05 and 4 units wide here, so a fixed tolerance for joining would fail at one of
    // the two sizes.
    for (const int cellPixels : {5, 400}) {
        puzzle = MakeJigsaw({4, 3}, cellPixels);
        for (int a = 0; a < 12; ++a) {
            for (int b = 0; b < 12; ++b) {
                Spread();
                // Every pair is laid at the offset it has in the picture, also pairs such as 0 and
                // 11 that share no edge; those must stay apart.
                puzzle->MovePiece(a, Beside(a, b), false, 0);
                EXPECT_EQ(PuzzlePieceGroup::MergeGroupsOrPieces(Piece(a), Piece(b), *puzzle),
                          puzzle->NeighboursOf(a).contains(b));
            }
        }
    }
}

TEST_F(RulesTest, TurnedPiecesJoinOnlyAtNearlyTheSameAngle)
{
    for (const auto& [apart, joins] : {std::pair(15, false), std::pair(-5, true)}) {
        Spread();
        puzzle->MovePiece(0, Beside(0, 1), false, 0);
        // The round before left both pieces turned.
        Piece(0).angle = Piece(1).angle = 0;
        const QPointF pivot = Piece(1).position;
        // Turning both around one pivot keeps them in fit; only the turn by `apart` below sets
        // their angles at odds.
        Piece(0).TurnAround(pivot, 90);
        Piece(1).TurnAround(pivot, 90);
        Piece(0).TurnAround(Piece(0).CellCenter(), apart);
        EXPECT_EQ(PuzzlePieceGroup::MergeGroupsOrPieces(Piece(0), Piece(1), *puzzle), joins);
    }
    // Reads the result of the last round, where 85 degrees was drawn to 90. The offset (-2, 0)
    // between the two, turned by 90 degrees, is (0, -2).
    EXPECT_EQ(Piece(0).angle, 90);
    EXPECT_EQ(Piece(0).position, Piece(1).position + QPointF(0, -2));
}

TEST_F(RulesTest, ScatteredPiecesLieInTheirAreaAndAShuffleSparesGroupsAndHomes)
{
    puzzle->decomposeToRight = false;
    puzzle->DecomposePuzzle(false);
    Frame({}, false);
    for (const auto& piece : puzzle->pieces) {
        // The area runs from x = -9 to -4, one unit short of the picture. A position is the left
        // edge, so the width comes off as well.
        EXPECT_LE(piece.position.x(), -4 - piece.Size().width() + 0.1);
        EXPECT_GE(piece.position.x(), -9.1);
    }

    Spread();
    Carry(0, Beside(0, 1));
    Carry(5, Home(5));
    // Pieces already out are left where they lie; only the shuffle brings them back to the area.
    // Destination is read because no frame has moved them yet.
    puzzle->DecomposePuzzle(false);
    EXPECT_EQ(Piece(2).Destination().y(), 100);
    puzzle->ShufflePuzzle();
    EXPECT_LT(Piece(2).Destination().y(), 10);
    EXPECT_EQ(Piece(0).Destination().y(), 100);
    EXPECT_EQ(Piece(5).Destination(), Home(5));
}

TEST_F(RulesTest, ScatteredPiecesLieApartWhereTheAreasHaveRoom)
{
    for (const bool turned : {false, true}) {
        puzzle = MakeJigsaw({5, 4});
        puzzle->randomizeRotation = puzzle->gradualRotation = turned;
        puzzle->decomposeToTop = true;
        puzzle->horizontalAreasSize = {14, 16, 5};
        puzzle->verticalAreasSize = {16, 8, 5};
        puzzle->DecomposePuzzle(false);
        Frame({}, false);
        Frame({}, false);
        ExpectApart(turned ? "turned" : "upright");
    }
}

TEST_F(RulesTest, WhateverThePicturesShapeThePiecesLieApartOverTheFreeTable)
{
    constexpr double aspect = 1.6;
    for (const QSize shape : {QSize(1600, 1200), {97, 3001}, {3001, 97}, {1200, 1200}}) {
        // The cell size of 0 goes unused, as a picture is given.
        puzzle = MakeJigsaw({4, 3}, 0, {}, Noise(shape));
        puzzle->decomposeToRight = false;
        puzzle->ScaleToPicture(aspect);
        // The board shows the play area whole, as large as it can.
        const QRectF play = puzzle->PlayArea();
        // A play area of 16 by 5 needs a height of 10 at this aspect, since 16 / 1.6 exceeds 5.
        const double height = std::max(play.height(), play.width() / aspect);
        QRectF board(0, 0, height * aspect, height);
        board.moveCenter(play.center());
        const QRectF picture = puzzle->puzzleBounds;
        const QRectF table(board.topLeft(), QPointF(picture.left(), board.bottom()));

        for (quint32 seed = 0; seed < 10; ++seed) {
            const std::string when = std::to_string(shape.width()) + " wide, seed " + std::to_string(seed);
            puzzle->seed = [seed] { return seed; };
            // DecomposePuzzle passes over pieces that are out, so each seed starts with all of
            // them home.
            puzzle->ReturnAll(0);
            puzzle->DecomposePuzzle(false);
            Frame({}, false);
            ExpectApart(when);
            QRectF covered;
            for (const auto& piece : puzzle->pieces) {
                covered |= piece.Bounds();
                EXPECT_TRUE(table.contains(piece.Bounds())) << piece.id << " " << when;
            }
            // Lying apart is not enough: the pieces must also reach across most of the table both
            // ways.
            EXPECT_GT(covered.width(), 0.6 * table.width()) << when;
            EXPECT_GT(covered.height(), 0.6 * table.height()) << when;
        }
    }
}

TEST_F(RulesTest, RandomPlayLosesNoPieceAndEndsInAWin)
{
    for (quint32 seed = 0; seed < 30; ++seed) {
        QRandomGenerator random(seed);
        // Gives 2 to 6 columns and 2 to 5 rows.
        puzzle = MakeJigsaw({2 + random.bounded(5), 2 + random.bounded(4)}, 100);
        puzzle->seed = [seed] { return seed; };
        puzzle->decomposeToTop = puzzle->decomposeToBottom = true;
        // Every fifth seed plays without groups.
        puzzle->enablePiecesGroups = seed % 5 != 0;
        puzzle->DecomposePuzzle(false);
        Frame({}, false);
        Frame({}, false);

        for (int move = 0; !puzzle->IsAssembled(); ++move) {
            ASSERT_LT(move, 2000) << seed;
            const int id = puzzle->movedPieces[random.bounded(puzzle->remainingPieces())];
            const auto neighbours = puzzle->NeighboursOf(id);
            // Of ten moves, on average one shuffles, one returns a piece, two carry a piece home
            // and six carry it to a random neighbour.
            const int what = random.bounded(10);
            if (what == 0)
                puzzle->ShufflePuzzle();
            else if (what == 1)
                puzzle->ReturnPiece(-1, -1);
            else
                Carry(id, what < 4 ? Home(id) : Beside(id, neighbours[random.bounded(neighbours.size())]));
            Frame({}, false);
            Frame({}, false);

            for (const auto& piece : puzzle->pieces) {
                // A piece is either listed once as moved or lies exactly at home, never both
                // missing and astray.
                ASSERT_TRUE(puzzle->movedPieces.count(piece.id) == 1 ||
                            piece.position == piece.startPosition);
                // Members of a group must keep the offsets they have in the picture. A piece on
                // its own is measured against itself, which gives zero.
                const QPointF offFit = piece.position - Beside(piece.id, puzzle->HolderOf(piece).front());
                ASSERT_LT(offFit.manhattanLength(), 1e-6) << seed;
            }
        }
    }
}

TEST_F(RulesTest, SwappingSolvesItByExchanges)
{
    puzzle->swapPuzzleMode = true;
    puzzle->DecomposePuzzle(false);
    // Without this, a jigsaw that was never mixed would pass with no exchange at all.
    ASSERT_FALSE(puzzle->IsAssembled());
    for (int exchanges = 0; !puzzle->IsAssembled(); ++exchanges) {
        // Each exchange puts at least one piece right, so six pieces need no more than six.
        ASSERT_LT(exchanges, 6);
        const int id = puzzle->movedPieces.first();
        const int squatter = puzzle->GetPointedPieceId(Home(id) + QPointF(1, -1), true);
        EXPECT_EQ(Click(id), PuzzleState::DragPiece);
        EXPECT_EQ(Click(squatter), PuzzleState::DropPiece);
        Frame({}, false);
    }
}

TEST_F(RulesTest, TurningInStepsSolvesItInPlace)
{
    puzzle->changeOnlyRotation = puzzle->randomizeRotation = puzzle->gradualRotation = true;
    puzzle->enablePiecesGroups = false;
    puzzle->DecomposePuzzle(false);
    for (int clicks = 0; !puzzle->IsAssembled(); ++clicks) {
        // Allows four clicks a piece, a full turn in quarters.
        ASSERT_LT(clicks, 6 * 4 + 1);
        const int id = puzzle->movedPieces.last();
        EXPECT_EQ(std::fmod(Piece(id).angle, 90), 0);
        EXPECT_EQ(Click(id), PuzzleState::RotatePiece);
    }
}

TEST_F(RulesTest, TakingApartEndsWhenEveryPieceHasBeenMoved)
{
    puzzle->NonrandomPuzzle();
    for (int id = 5; id >= 0; --id) {
        EXPECT_FALSE(puzzle->IsAssembled());
        // In this mode leaving home is what counts as done, so a piece dropped 30 units away is
        // reported as returned.
        EXPECT_EQ(Carry(id, Home(id) + QPointF(30, 0)), PuzzleState::ReturnPiece);
    }
    EXPECT_TRUE(puzzle->IsAssembled());
}

TEST_F(RulesTest, WithAlternativeDraggingOneGroupWinsInAnyPlace)
{
    puzzle->alternativeDragging = puzzle->assembleInAnyPlace = true;
    Spread();
    for (int id = 1; id < 6; ++id) {
        EXPECT_FALSE(puzzle->IsAssembled());
        Click(id);
        // The click took hold at the middle of the cell, so the pointer aims at the middle too,
        // (1, -1) from the corner.
        const QPointF target = Beside(id, 0) + QPointF(1, -1);
        EXPECT_EQ(Frame(target, false), PuzzleState::None);
        // The piece follows with the button up, and the next press drops it. The release after it
        // lets the following click count as a new press.
        EXPECT_EQ(Frame(target, true), PuzzleState::DropPiece);
        Frame(target, false);
    }
    EXPECT_TRUE(puzzle->IsAssembled());
}

TEST_F(RulesTest, ProgressIsWrittenInTheCultureAndReadInAny)
{
    Culture::Set("fr-FR");
    puzzle = MakeJigsaw({4, 3});
    puzzle->MovePiece(2, {-3.5, 1.25}, false, 0);
    Piece(2).depth = -0.003;
    puzzle->SaveProgress("N");
    EXPECT_EQ(Settings::Get().GetString("N"), "0|1|3|4|5|6|7|8|9|10|11|");
    // The fields are id, x, y, depth and angle, here with the decimal comma of the culture.
    EXPECT_EQ(Settings::Get().GetString("N_Positions"), "2/-3,5/1,25/-0,003/0|");

    Culture::Set("en-US");
    // Read as 20.5 and 22.5 the two pieces lie one cell apart and join; a comma misread would
    // leave them out of fit.
    Settings::Get().SetString("N_Positions", "2/20,5/1/0/0|3/22.5/1/0/0|");
    puzzle->LoadProgress("N");
    puzzle->TryToClampAllGroups();
    EXPECT_EQ(puzzle->HolderOf(Piece(2)).size(), 2);
    puzzle->ResetProgress("N");
    EXPECT_FALSE(Piece(2).group);

    // In turn: a field too few, an id past the last piece 11, an x that is no number, one that is
    // not finite, and a missing closing bar. Each must leave the jigsaw whole and remove the
    // stored positions.
    for (const char* malformed : {"2/1/1/0|", "12/1/1/0/0|", "2/x/1/0/0|", "2/nan/1/0/0|", "2/1/1/0/0"}) {
        log.Clear();
        Settings::Get().SetString("N", "");
        Settings::Get().SetString("N_Positions", malformed);
        puzzle->LoadProgress("N");
        EXPECT_TRUE(puzzle->IsAssembled() && log.Has("malformed") && !Settings::Get().HasKey("N_Positions"))
            << malformed;
    }
}

} // namespace
