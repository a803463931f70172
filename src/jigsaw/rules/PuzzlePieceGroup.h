#pragma once

#include "jigsaw/rules/PuzzlePiece.h"

#include <vector>

class PuzzleController;

/// Pieces that were joined and move as one. Its pieces own it, and it only grows.
class PuzzlePieceGroup
{
public:
    /// Joins two pieces, or the groups that hold them, if they fit where they lie. A loose piece moves onto a
    /// group; otherwise the first moves onto the second.
    static bool MergeGroupsOrPieces(PuzzlePiece& first, PuzzlePiece& second, PuzzleController& puzzle);
    /// If the two are neighbours that lie nearly in fit, turns and shifts the first, with its group, into
    /// exact fit. Otherwise changes nothing.
    static bool TryClampPieces(PuzzlePiece& first, const PuzzlePiece& second, PuzzleController& puzzle);

    /// The mean of its pieces' centres.
    QPointF Center(const PuzzleController& puzzle) const;

    /// Ids, in the order in which they joined.
    std::vector<int> puzzlePieces;

private:
    static void AddNewPiece(const std::shared_ptr<PuzzlePieceGroup>& group, PuzzlePiece& piece);
    static bool ClampOntoGroup(const std::vector<int>& movers, const PuzzlePieceGroup& group,
                               PuzzleController& puzzle);
};
