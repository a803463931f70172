/*
 * Plays the jigsaw one frame at a time: ProcessPuzzle compares the input with that of the last
 * call and picks up, exchanges, drags, turns or puts down the piece in `m_currentPiece`, which is
 * -1 when none is held. MovePiece sends single pieces to a place and keeps `movedPieces` in step
 * with who is home, and the tests for completion and for pointed pieces rest on that list. Grouped
 * pieces are shifted and turned together through HolderOf, but a MovePiece on one of them
 * dissolves the whole group. Piece ids serve as indices into `pieces` throughout.
 */
#include "jigsaw/rules/PuzzleController.h"

#include "jigsaw/Log.h"

#include <QtMath>

#include <set>

namespace {

constexpr double regrabDelay = 0.1;
constexpr double turningStepDelay = 0.25;

double SquaredLength(QPointF vector)
{
    return QPointF::dotProduct(vector, vector);
}

} // namespace

PuzzleState PuzzleController::ProcessPuzzle(QPointF pointer, bool dragInput, double rotationDirection,
                                            PuzzleFrame frame)
{
    if (IsAssembled())
        return PuzzleState::PuzzleAssembled;

    bool held = dragInput || rotationDirection != 0;
    // True only in the frame in which the input goes down. The exchange must run before the early
    // returns below, or a later frame would take a long hold for a new press.
    const bool pressed = !std::exchange(m_wasHeld, held) && held;
    auto state = PuzzleState::None;

    if (m_currentPiece < 0) {
        // Where a press also ends a move, the same press must not start the next.
        const bool grabs = alternativeDragging || swapPuzzleMode ? pressed : held;
        if (!grabs || frame.time < m_grabTime + regrabDelay || !PickUp(pointer, frame.time))
            return PuzzleState::None;
        state = PuzzleState::DragPiece;
    } else if (swapPuzzleMode && pressed && Exchange(pointer, frame.time)) {
        return PuzzleState::DropPiece;
    }

    // The piece stays in hand until the next press, but not one within 0.1 seconds of the grab:
    // picked up at 5.00, it ignores a press at 5.05 and is put down by one at 5.30. The press that
    // picked it up is covered by the same delay.
    if (alternativeDragging)
        held = !pressed || frame.time <= m_grabTime + regrabDelay;

    const PuzzlePiece& piece = pieces[m_currentPiece];
    // A finger would hide the piece, so it is held higher, by half its height unless set
    // otherwise.
    if (frame.touch)
        pointer.ry() += piece.Bounds().height() * mobileDragOffsetY;
    else if (changeOnlyRotation && held)
        rotationDirection = 1;
    // Moves by what is still missing between the held position and the pointer, so errors do not
    // add up from frame to frame.
    if (PointerMovesPieces())
        Shift(piece, pointer - m_pieceCenterOffset - HeldPosition());

    if (TurnHeld(rotationDirection, frame))
        state = PuzzleState::RotatePiece;

    // The tilt follows the pointer's last step, with x and y swapped because a sideways move leans
    // the piece about the upright axis. A frame of 0.016 seconds closes 1.6% of the gap, and the
    // clamp stops a long frame from overshooting.
    const QPointF back = std::exchange(m_oldPointerPosition, pointer) - pointer;
    m_tilt += (QPointF(back.y(), back.x()) * dragTiltSpeed - m_tilt) * std::clamp(frame.deltaTime, 0.0, 1.0);

    return held || swapPuzzleMode ? state : PutDown();
}

void PuzzleController::Advance(double seconds)
{
    for (auto& piece : pieces)
        piece.Advance(seconds);
}

bool PuzzleController::IsGliding() const
{
    return std::ranges::any_of(pieces, &PuzzlePiece::IsGliding);
}

bool PuzzleController::IsAssembled() const
{
    // With inverted rules PutDown takes pieces off this list, so there an empty one means that all
    // have been taken away.
    if (movedPieces.isEmpty())
        return true;
    const auto& group = pieces[movedPieces.first()].group;
    return assembleInAnyPlace && enablePiecesGroups && group &&
           std::ssize(group->puzzlePieces) == movedPieces.size();
}

int PuzzleController::GetPointedPieceId(QPointF pointer, bool onlyMoved) const
{
    // Goes backwards, because later entries lie on top. The test uses the bounding box, not the
    // piece's outline.
    for (auto index = onlyMoved ? movedPieces.size() : std::ssize(pieces); index-- > 0;) {
        const int id = onlyMoved ? movedPieces[index] : int(index);
        if (pieces[id].Bounds().contains(pointer))
            return id;
    }
    return -1;
}

bool PuzzleController::IsPieceInPlace(int id, double distance, double rotation) const
{
    const PuzzlePiece& piece = pieces[id];
    const double depth = fullyIn3D ? piece.depth : 0;
    if (SquaredLength(piece.position - HomeOf(piece)) + depth * depth >= distance * distance)
        return false;
    // The tolerance applies to the turn's quaternion, so it lets about twice its number of degrees pass.
    return !randomizeRotation ||
           qRadiansToDegrees(std::abs(std::sin(qDegreesToRadians(piece.angle) / 2))) < rotation;
}

void PuzzleController::MovePiece(int id, QPointF target, bool useLocalSpace, double time)
{
    if (id < 0 || id >= std::ssize(pieces)) {
        qCWarning(logJigsaw)
            << "<color=red>WARNING</color>: No suitable piece for returning (all in place or grouped)";
        return;
    }

    PuzzlePiece& piece = pieces[id];
    Dissolve(piece);
    if (useLocalSpace)
        target += m_origin;
    // Home means within 0.00001 units. It is decided from the target, so the piece counts as home
    // from this call on, even if it has yet to glide there.
    const bool home = SquaredLength(target - HomeOf(piece)) < 1e-10;
    if (time == 0)
        piece.position = target;
    piece.Move(target, time < 0 ? movementTime : time, home);

    if (!home) {
        MarkMoved(id);
        return;
    }
    piece.Assemble();
    piece.depth = 0;
    piece.angle = 0;
    movedPieces.removeOne(id);
    // Otherwise the next frame would drag the piece away from home again.
    if (id == m_currentPiece)
        m_currentPiece = -1;
}

void PuzzleController::ReturnPiece(int id, double time)
{
    if (id < 0) {
        const QList<int> loose = UngroupedPieces();
        if (loose.isEmpty())
            return;
        id = loose[m_random.bounded(loose.size())];
    }
    if (id < std::ssize(pieces))
        MovePiece(id, pieces[id].startPosition, true, time);
}

void PuzzleController::ReturnCurrentPiece(double time)
{
    if (m_currentPiece >= 0)
        ReturnPiece(m_currentPiece, time);
}

void PuzzleController::ReturnAll(double time)
{
    for (const auto& piece : pieces)
        ReturnPiece(piece.id, time);
}

void PuzzleController::TryToClampAllGroups()
{
    if (enablePiecesGroups)
        JoinNeighbours({movedPieces.begin(), movedPieces.end()});
}

QList<int> PuzzleController::UngroupedPieces() const
{
    QList<int> loose = movedPieces;
    loose.removeIf([this](int id) { return pieces[id].group != nullptr; });
    return loose;
}

QVarLengthArray<int, 4> PuzzleController::NeighboursOf(int id) const
{
    QVarLengthArray<int, 4> neighbours;
    // In a grid 4 wide and 3 high, piece 5 at (1, 1) has the neighbours 1, 4, 6 and 9, while piece
    // 0 in the corner has only 1 and 4.
    for (const QPoint step : {QPoint(0, -1), QPoint(-1, 0), QPoint(1, 0), QPoint(0, 1)}) {
        if (const QPoint cell = pieces[id].gridPosition + step; QRect({}, grid).contains(cell))
            neighbours << cell.y() * grid.width() + cell.x();
    }
    return neighbours;
}

std::vector<int> PuzzleController::HolderOf(const PuzzlePiece& piece) const
{
    // Returns a copy, on which Dissolve and PutDown depend: they go through the list while the
    // group that held it comes apart.
    return piece.group ? piece.group->puzzlePieces : std::vector{piece.id};
}

void PuzzleController::Shift(const PuzzlePiece& piece, QPointF offset)
{
    for (const int id : HolderOf(piece))
        pieces[id].position += offset;
}

void PuzzleController::Turn(const PuzzlePiece& piece, QPointF pivot, double degrees)
{
    for (const int id : HolderOf(piece))
        pieces[id].TurnAround(pivot, degrees);
}

QPointF PuzzleController::HeldPosition() const
{
    const PuzzlePiece& piece = pieces[m_currentPiece];
    return piece.group ? piece.group->Center(*this) : piece.position;
}

bool PuzzleController::PickUp(QPointF pointer, double time)
{
    m_currentPiece = GetPointedPieceId(pointer, true);
    if (m_currentPiece < 0)
        return false;

    PuzzlePiece& piece = pieces[m_currentPiece];
    // A group is held by its centre, so it needs no offset; a single piece is held by its centre
    // or by the point that was grabbed.
    m_pieceCenterOffset = piece.group          ? QPointF()
                          : centerDraggedPiece ? piece.GetPieceCenterOffset()
                                               : pointer - piece.position;
    if (PointerMovesPieces()) {
        // Without this a piece caught in mid-glide would go on towards its old target. The change
        // of depth is undone in PutDown under the same condition.
        piece.glide.reset();
        piece.depth -= dragOffsetZ;
    }
    m_oldPointerPosition = pointer;
    m_grabTime = time;
    return true;
}

bool PuzzleController::Exchange(QPointF pointer, double time)
{
    const int other = GetPointedPieceId(pointer, true);
    if (other < 0 || other == m_currentPiece)
        return false;

    const int first = std::exchange(m_currentPiece, -1);
    // Uses destinations, not positions, since either piece may still be gliding from an earlier
    // exchange. The first one must be read before MovePiece changes it.
    const QPointF firstPlace = pieces[first].Destination();
    MovePiece(first, pieces[other].Destination(), false, movementTime / 2);
    MovePiece(other, firstPlace, false, movementTime / 2);
    m_grabTime = time;
    return true;
}

bool PuzzleController::TurnHeld(double direction, PuzzleFrame frame)
{
    if (direction == 0 || !randomizeRotation || (gradualRotation && frame.time <= m_timeToRotate))
        return false;

    const PuzzlePiece& piece = pieces[m_currentPiece];
    // In steps, a speed of 90 turns a quarter at once and then waits 0.25 seconds; otherwise a
    // frame of 0.016 seconds turns 1.44 degrees.
    Turn(piece, piece.Bounds().center(),
         gradualRotation ? rotationSpeed : direction * rotationSpeed * frame.deltaTime);
    m_timeToRotate = frame.time + turningStepDelay;
    // Turning about the centre shifts the piece's position, so an old offset would make it jump in
    // the next frame.
    if (!piece.group)
        m_pieceCenterOffset = piece.GetPieceCenterOffset();
    return true;
}

PuzzleState PuzzleController::PutDown()
{
    PuzzlePiece& piece = pieces[std::exchange(m_currentPiece, -1)];
    m_tilt = {};
    if (PointerMovesPieces())
        piece.depth += dragOffsetZ;

    if (invertedRules) {
        movedPieces.removeOne(piece.id);
        return PuzzleState::ReturnPiece;
    }

    // Pieces of a group move as one, so one of them can answer for all when the group is tested
    // for being home.
    const int leader = HolderOf(piece).front();
    if (enablePiecesGroups)
        JoinNeighbours(HolderOf(piece));
    if (!IsPieceInPlace(leader, allowedDistance, allowedRotation))
        return PuzzleState::DropPiece;

    for (const int id : HolderOf(piece))
        ReturnPiece(id, movementTime);
    return PuzzleState::ReturnPiece;
}

void PuzzleController::JoinNeighbours(const std::vector<int>& ids)
{
    std::vector<bool> moved(pieces.size());
    for (const int id : movedPieces)
        moved[id] = true;

    // Two groups that did not fit at one seam are not tried again at every other.
    std::set<std::pair<const void*, const void*>> refused;
    for (const int id : ids) {
        for (const int neighbour : NeighboursOf(id)) {
            // Taken before the merge, which may change both pointers. Single pieces have none, so
            // only a pair of two real groups is remembered as refused, and a merge voids what was
            // remembered.
            const std::pair groups{pieces[id].group.get(), pieces[neighbour].group.get()};
            if (!moved[neighbour] || refused.contains(groups))
                continue;
            if (PuzzlePieceGroup::MergeGroupsOrPieces(pieces[id], pieces[neighbour], *this))
                refused.clear();
            else if (groups.first && groups.second)
                refused.insert(groups);
        }
    }
}

void PuzzleController::Dissolve(const PuzzlePiece& piece)
{
    for (const int id : HolderOf(piece))
        pieces[id].group.reset();
}

void PuzzleController::MarkMoved(int id)
{
    pieces[id].Disassemble();
    // A piece that is already away keeps its place in the order, and no id is listed twice.
    if (!movedPieces.contains(id))
        movedPieces << id;
}
