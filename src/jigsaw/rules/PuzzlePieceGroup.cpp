/*
 * Joins neighbouring pieces into groups once they lie nearly in fit. A merge first looks for one
 * pair that clamps, which moves one side into exact fit, and only then rewrites membership, so a
 * failed merge leaves groups as they were. Ownership runs through the pieces' shared pointers,
 * while a group refers back to its pieces by id.
 */
#include "jigsaw/rules/PuzzlePieceGroup.h"

#include "jigsaw/rules/PuzzleController.h"

#include <QLineF>

bool PuzzlePieceGroup::MergeGroupsOrPieces(PuzzlePiece& first, PuzzlePiece& second, PuzzleController& puzzle)
{
    // Two loose pieces both have a null group, so equality alone would wrongly count them as
    // joined.
    if (&first == &second || (first.group && first.group == second.group))
        return false;

    if (first.group && second.group) {
        // This copy keeps the absorbed group alive: the loop below takes it away from its pieces,
        // and the id list being walked would otherwise die with its last owner.
        const auto absorbed = second.group;
        if (!ClampOntoGroup(first.group->puzzlePieces, *absorbed, puzzle))
            return false;
        for (const int id : absorbed->puzzlePieces)
            AddNewPiece(first.group, puzzle.pieces[id]);
    } else if (const auto group = first.group ? first.group : second.group) {
        PuzzlePiece& loose = first.group ? second : first;
        if (!ClampOntoGroup({loose.id}, *group, puzzle))
            return false;
        AddNewPiece(group, loose);
    } else {
        if (!TryClampPieces(first, second, puzzle))
            return false;
        const auto pair = std::make_shared<PuzzlePieceGroup>();
        AddNewPiece(pair, first);
        AddNewPiece(pair, second);
    }
    return true;
}

bool PuzzlePieceGroup::TryClampPieces(PuzzlePiece& first, const PuzzlePiece& second, PuzzleController& puzzle)
{
    const double turn = SignedAngle(second.angle - first.angle);
    if (std::abs(turn) > puzzle.allowedRotation ||
        (first.gridPosition - second.gridPosition).manhattanLength() != 1)
        return false;

    // Cells are compared, not pictures: the middle of a picture shifts with its tabs.
    const QPointF inFit = Turned(first.startPosition - second.startPosition, second.angle);
    // If the second piece is turned by 90 and the first's home lies at (1, 0) from the second's,
    // inFit is (0, 1).
    if (QLineF(first.CellCenter() - second.CellCenter(), inFit).length() > puzzle.groupingDistance)
        return false;

    puzzle.Turn(first, first.position, turn);
    // Measured after the turn, so the shift starts from where the turn left the piece.
    puzzle.Shift(first, second.position + inFit - first.position);
    return true;
}

QPointF PuzzlePieceGroup::Center(const PuzzleController& puzzle) const
{
    QPointF sum;
    for (const int id : puzzlePieces)
        sum += puzzle.pieces[id].Bounds().center();
    // Needs at least one piece, as the sum is divided by the count.
    return sum / double(puzzlePieces.size());
}

void PuzzlePieceGroup::AddNewPiece(const std::shared_ptr<PuzzlePieceGroup>& group, PuzzlePiece& piece)
{
    // A glide left running would carry the piece on to its old target, away from the group.
    piece.glide.reset();
    piece.group = group;
    group->puzzlePieces.push_back(piece.id);
}

bool PuzzlePieceGroup::ClampOntoGroup(const std::vector<int>& movers, const PuzzlePieceGroup& group,
                                      PuzzleController& puzzle)
{
    for (const int id : movers) {
        for (const int neighbour : puzzle.NeighboursOf(id)) {
            const PuzzlePiece& member = puzzle.pieces[neighbour];
            // One fitting pair is enough, so the search stops before a second clamp could move the
            // pieces again.
            if (member.group.get() == &group && TryClampPieces(puzzle.pieces[id], member, puzzle))
                return true;
        }
    }
    return false;
}
