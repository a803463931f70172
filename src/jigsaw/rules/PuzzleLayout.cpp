/*
 * Measures the jigsaw and scatters its pieces. Prepare takes the bounds of the assembled picture,
 * from which ScaleToPicture derives the tolerances and the size of the areas beside it.
 * DecomposePuzzle then turns the pieces where they lie, swaps them, or scatters them over the
 * sides in use, depending on the mode. For scattering, ScatterArea gives the positions allowed to
 * one piece, PictureArea what its picture may cover there, and Region the part common to several
 * pieces; Scatter cuts these regions into slots and deals them out. Random choices come from
 * `m_random`, which DecomposePuzzle seeds anew, so equal seeds and equal starting states give
 * equal layouts.
 */
#include "jigsaw/Log.h"
#include "jigsaw/rules/PuzzleController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double defaultPixelsPerUnit = 100;

QRectF Between(double x1, double x2, double y1, double y2)
{
    // Callers may give the ends in either order; an area smaller than a piece swaps them.
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

struct Slot {
    QRectF cell;
    // Index into the regions that were cut; Scatter uses it for its list of sides too, so both
    // lists must keep the same order.
    int region;
};

/// Cuts the regions into cells of one size.
QList<Slot> CutIntoCells(const QList<QRectF>& regions, QSizeF cell, double touching)
{
    QList<Slot> places;
    for (int index = 0; index < regions.size(); ++index) {
        const QRectF& region = regions[index];
        // Cells are stretched to fill the region: one 10 wide with cells of 3 gets 3 columns of
        // 3.33. A region smaller than a cell still gives one cell, as small as the region.
        const int columns = std::max(1, int(region.width() / cell.width()));
        const int rows = std::max(1, int(region.height() / cell.height()));
        const QSizeF size(region.width() / columns, region.height() / rows);
        const qsizetype earlier = places.size();
        const bool meets = std::any_of(regions.cbegin(), regions.cbegin() + index,
                                       [&](const QRectF& other) { return other.intersects(region); });
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRectF candidate(region.topLeft() + QPointF(column * size.width(), row * size.height()),
                                       size);
                // Shrunk by a hair, so that cells which merely share an edge, or overlap by a
                // rounding error, do not count as overlapping.
                const QRectF inner = candidate.adjusted(touching, touching, -touching, -touching);
                // Only cells of earlier regions are checked, since those of one region cannot
                // overlap each other.
                const bool taken =
                    meets && std::any_of(places.cbegin(), places.cbegin() + earlier,
                                         [&](const Slot& slot) { return slot.cell.intersects(inner); });
                if (!taken)
                    places.append({candidate, index});
            }
        }
    }
    return places;
}

/// Cuts the regions into `count` cells, or a few more, as large as they can be and in the proportions of
/// `box`: larger than it where the regions have room, so that the pieces spread over all of them, and smaller
/// where they have not, evenly, so that the boxes overlap no more than they must. The areas of two sides may
/// meet at a corner of the board: a cell there belongs to the side that comes first.
QList<Slot> CutIntoSlots(const QList<QRectF>& regions, QSizeF box, qsizetype count)
{
    constexpr double smallest = 0.02;
    constexpr double touching = 1e-9;
    constexpr int steps = 40;
    const auto cells = [&](double scale) { return CutIntoCells(regions, box * scale, touching); };

    // The number of cells falls as they grow, down to one a region.
    double largest = 1;
    for (const QRectF& region : regions)
        largest = std::max({largest, region.width() / box.width(), region.height() / box.height()});
    double fits = 1;
    // At twice the largest ratio each region is down to a single cell.
    double tooLarge = 2 * largest;
    if (cells(1).size() < count) {
        // Even tiny cells are too few, so the caller gets fewer than it asked for and must share
        // them out.
        if (cells(smallest).size() < count)
            return cells(smallest);
        fits = smallest;
        tooLarge = 1;
    } else if (cells(tooLarge).size() >= count) {
        // There are at least as many regions as boxes, so one cell a region will do.
        return cells(tooLarge);
    }
    // From here on `fits` gives enough cells and `tooLarge` too few, and the geometric mean
    // narrows the gap by ratio. For a region of 12 by 4, a box of 2 by 2 and a count of 3, it
    // starts between 1 and 12 and closes in on 2, which gives three cells of 4 by 4.
    for (int step = 0; step < steps; ++step) {
        const double middle = std::sqrt(fits * tooLarge);
        (cells(middle).size() >= count ? fits : tooLarge) = middle;
    }
    return cells(fits);
}

/// The overlap of two boxes, which is no box when they lie apart.
QRectF Common(const QRectF& one, const QRectF& other)
{
    return QRectF(QPointF(std::max(one.left(), other.left()), std::max(one.top(), other.top())),
                  QPointF(std::min(one.right(), other.right()), std::min(one.bottom(), other.bottom())));
}

} // namespace

void PuzzleController::Prepare()
{
    // With inverted rules a piece that is put down leaves the game, so there is nothing for it to
    // join.
    if (invertedRules)
        enablePiecesGroups = false;
    if (pieces.empty()) {
        qCWarning(logJigsaw) << "In some reason the amount of pieces is 0!";
        return;
    }

    CalculateBounds();
    const QSizeF first = pieces.front().Size();
    if (autoHorizontalAreaOffset)
        horizontalAreaOffset = {float(first.width() / 2), 0, horizontalAreaOffset.z()};
    if (autoVerticalAreaOffset)
        verticalAreaOffset = {0, float(first.height() / 2), verticalAreaOffset.z()};
}

void PuzzleController::ScaleToPicture(double boardAspect)
{
    const QSizeF picture = puzzleBounds.size();
    const QSizeF cell = pieces.front().cell;
    const double shortSide = std::min(cell.width(), cell.height());
    const double span = std::max(picture.width(), picture.height());
    const auto gap = float(span / 30);

    // The second term takes over when pieces are small. In a picture 12 wide, cells of 3 allow a
    // distance of 0.9, but cells of 0.3 would allow only 0.09 and get 0.2 instead. The grouping
    // distance works in the same way.
    allowedDistance = std::max(0.3 * shortSide, span / 60);
    groupingDistance = std::max(0.18 * shortSide, span / 100);
    horizontalAreaOffset = {gap + float(0.1 * cell.width()), 0, 1};

    QList<Side> sides = SidesInUse();
    // Only the areas to the left and right are fitted to the board; those above and below keep
    // their sizes.
    sides.removeIf([](Side side) { return side == Side::Top || side == Side::Bottom; });
    if (!sides.isEmpty())
        FitAreasToBoard(sides, boardAspect);
    // The old value only tells that there is a shadow. The new one falls to the right and down, as
    // y points up.
    if (shadowOffset)
        shadowOffset = QPointF(1, -1.5) * std::min(shortSide / 40, span / 200);
}

void PuzzleController::FitAreasToBoard(const QList<Side>& sides, double boardAspect)
{
    // Room for every piece to lie apart, a little space around each.
    constexpr double spacing = 1.06;
    QSizeF box;
    for (const auto& piece : pieces)
        box = box.expandedTo(piece.Size() * spacing);

    // Once the areas are larger than any piece, the room that they leave for the pieces and the whole play
    // area grow as they do: measure them at one such size.
    const double start = 2 * (box.width() + box.height());
    horizontalAreasSize = {float(start), float(start), horizontalAreasSize.z()};
    QSizeF room(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    // The narrowest and lowest region decides, so that the result holds for each side.
    for (const Side side : sides)
        room = room.boundedTo(Region(side, AllPieces()).size());
    const QRectF play = PlayArea();

    // The smallest board that shows the picture and every piece beside it, in rows and columns...
    const auto count = int((pieces.size() + sides.size() - 1) / sides.size());
    double shown = std::numeric_limits<double>::infinity();
    for (int rows = 1; rows <= count; ++rows) {
        const int columns = (count + rows - 1) / rows;
        // How much the region must grow from the size measured above to hold these columns;
        // negative when it may shrink. A side's area and its region grow by the same amount, which
        // lets this be added to `horizontalAreasSize` in the end.
        const double wider = columns * box.width() - room.width();
        const double taller = rows * box.height() - room.height();
        const double width = play.width() + double(sides.size()) * wider;
        const double height = std::max(puzzleBounds.height(), room.height() + taller);
        // Boards are compared by their height: at an aspect of 1.5, a content 18 wide and 10 high
        // needs a height of 12, since the width decides.
        shown = std::min(shown, std::max(width / boardAspect, height));
    }
    // ... and the areas take all of it beside the picture, so that the pieces spread over the whole table.
    horizontalAreasSize += QVector3D(float((shown * boardAspect - play.width()) / double(sides.size())),
                                     float(shown - room.height()), 0);
}

void PuzzleController::CalculateBounds()
{
    puzzleBounds = {};
    // Reads the pieces where they lie now, so the result is the assembled picture only while they
    // are all at home.
    for (const auto& piece : pieces)
        puzzleBounds |= piece.Bounds();
}

void PuzzleController::DecomposePuzzle(bool allowForUnassembled, const std::optional<QList<int>>& filter)
{
    if (!IsAssembled() && !allowForUnassembled)
        return;

    m_random.seed(seed());
    // A held piece is let go, or the next frame would drag it out of its new place.
    m_currentPiece = -1;
    QList<int> ids;
    // The ids are gathered in the order of the pieces, whatever the order in the filter, because
    // that order decides which piece gets which random number.
    for (const auto& piece : pieces) {
        if (!filter || filter->contains(piece.id))
            ids << piece.id;
    }

    if (changeOnlyRotation) {
        for (const int id : ids) {
            MarkMoved(id);
            TurnAtRandom(pieces[id], gradualRotation);
        }
    } else if (swapPuzzleMode) {
        SwapAtRandom(ids);
    } else if (const auto sides = SidesInUse(); !sides.isEmpty()) {
        Scatter(ids, sides);
    }
}

void PuzzleController::ShufflePuzzle()
{
    // Grouped pieces are left out, since moving one would break up its group.
    DecomposePuzzle(true, UngroupedPieces());
}

void PuzzleController::ChangeHorizontalAreasSize(QVector3D size)
{
    horizontalAreasSize = size;
    if (autoHorizontalAreaOffset)
        horizontalAreaOffset = {float(pieces.front().Bounds().width() / 2), 0, horizontalAreaOffset.z()};
    ShufflePuzzle();
}

void PuzzleController::NonrandomPuzzle()
{
    if (!IsAssembled())
        return;
    // From now on PutDown takes each piece off `movedPieces`, and the game is over when the list
    // is empty.
    invertedRules = true;
    for (const auto& piece : pieces)
        MarkMoved(piece.id);
}

std::shared_ptr<PuzzleBackground>
PuzzleController::GenerateBackground(const QImage& image, bool adjustToPuzzle, bool centerAnchoring)
{
    if (image.isNull()) {
        qCWarning(logJigsaw) << "There's no source image passed (or puzzle generated)";
        return nullptr;
    }
    const QSizeF size = adjustToPuzzle ? puzzleBounds.size() : QSizeF(image.size()) / defaultPixelsPerUnit;
    // The area's corner is its lowest one, as y points up: an image of 800 by 600 pixels covers 8
    // by 6 units, starting at (-4, -3) when centred and otherwise at (0, -6), so that its upper
    // left corner is on the origin.
    const QPointF corner =
        centerAnchoring ? QPointF(size.width(), size.height()) / -2 : QPointF(0, -size.height());
    background = std::make_shared<PuzzleBackground>(image, QRectF(corner, size));
    return background;
}

PuzzleAnchor PuzzleController::SetAnchor(PuzzleAnchor anchor)
{
    if (anchor == anchoring)
        return anchoring;
    // Without bounds there is no distance to move by, so the anchor stays as it was.
    if (puzzleBounds.isNull()) {
        qCWarning(logJigsaw)
            << "<b>PuzzleController: </b> <i> Can't set puzzle anchor</i>. Please ensure that you've "
               "called <i>Prepare</i> function heretofore.</br> Or just press 'RECALCULATE'";
        return anchoring;
    }

    // For a picture of 8 by 6, going to the centre moves everything by (-4, 3), and going back by
    // (4, -3).
    const double share = anchor == PuzzleAnchor::Center ? 0.5 : -0.5;
    const QPointF offset(-share * puzzleBounds.width(), share * puzzleBounds.height());
    for (auto& piece : pieces)
        piece.position += offset;
    if (background)
        background->area.translate(offset);
    return anchoring = anchor;
}

void PuzzleController::SetOrigin(QPointF origin)
{
    const QPointF offset = origin - std::exchange(m_origin, origin);
    puzzleBounds.translate(offset);
    for (auto& piece : pieces) {
        piece.position += offset;
        // A gliding piece would otherwise end up where it was bound before the move.
        if (piece.glide)
            piece.glide->target += offset;
    }
}

QRectF PuzzleController::PlayArea() const
{
    QRectF area = puzzleBounds;
    // In these modes pieces are not laid beside the picture, so the picture is the whole play
    // area.
    if (!PointerMovesPieces())
        return area;
    for (const Side side : SidesInUse())
        area |= Region(side, AllPieces());
    return area;
}

QList<PuzzleController::Side> PuzzleController::SidesInUse() const
{
    QList<Side> sides;
    // The order matters: where two regions meet at a corner, the earlier side keeps the cells.
    for (const auto& [side, used] : {std::pair{Side::Left, decomposeToLeft},
                                     {Side::Right, decomposeToRight},
                                     {Side::Top, decomposeToTop},
                                     {Side::Bottom, decomposeToBottom}}) {
        if (used)
            sides << side;
    }
    return sides;
}

QRectF PuzzleController::ScatterArea(Side side, const PuzzlePiece& piece) const
{
    // Positions stand for a piece's upper left corner, with y pointing up, so the piece's size is
    // taken off where it would reach back into the picture. With the picture's left edge at 0, an
    // offset of 0.5, an area 6 wide and a piece 2 wide, x runs from -6.5 to -2.5, and the piece's
    // right edge gets no further than -0.5.
    const QPointF center = puzzleBounds.center();
    const double width = piece.Size().width();
    const double height = piece.Size().height();

    if (side == Side::Left || side == Side::Right) {
        const QVector3D size = horizontalAreasSize;
        const double y = center.y() + horizontalAreaOffset.y() + height / 2;
        const double left = puzzleBounds.left() - horizontalAreaOffset.x();
        const double right = puzzleBounds.right() + horizontalAreaOffset.x();
        return side == Side::Left
                   ? Between(left - width, left - size.x(), y - size.y() / 2, y + size.y() / 2)
                   : Between(right, right + size.x() - width / 2, y - size.y() / 2, y + size.y() / 2);
    }

    const QVector3D size = verticalAreasSize;
    const double x = center.x() + verticalAreaOffset.x() - size.x() / 2;
    const double above = center.y() + puzzleBounds.height() / 2 + verticalAreaOffset.y();
    const double below = center.y() - puzzleBounds.height() / 2 - verticalAreaOffset.y();
    return side == Side::Top ? Between(x, x + size.x() - width, above + height, above + size.y())
                             : Between(x, x + size.x() - width, below, below - size.y() + height);
}

QRectF PuzzleController::PictureArea(Side side, const PuzzlePiece& piece) const
{
    const QRectF& shape = piece.shape;
    // Left and top of the shape are negative where a piece reaches beyond its position. Positions
    // from -6.5 to -2.5 and a shape from -0.2 to 1.8 give a picture between -6.7 and -0.7.
    return ScatterArea(side, piece).adjusted(shape.left(), shape.top(), shape.right(), shape.bottom());
}

QList<int> PuzzleController::AllPieces() const
{
    QList<int> ids;
    for (const auto& piece : pieces)
        ids << piece.id;
    return ids;
}

QRectF PuzzleController::Region(Side side, const QList<int>& ids) const
{
    std::optional<QRectF> region;
    for (const int id : ids) {
        const QRectF area = PictureArea(side, pieces[id]);
        // Taking the overlap means that a slot cut from the region suits whichever piece is dealt
        // to it.
        region = region ? Common(*region, area) : area;
    }
    return region ? QRectF(region->topLeft(), region->size().expandedTo({})) : QRectF();
}

void PuzzleController::Scatter(const QList<int>& ids, const QList<Side>& sides)
{
    if (ids.isEmpty())
        return;

    // Every piece's picture must fit a slot, turned any way when it may be turned.
    QSizeF box;
    for (const int id : ids) {
        const QSizeF size = pieces[id].Size();
        // The diagonal is the widest that a piece can get when turned: one of 3 by 4 needs a
        // square of 5.
        const double turned = std::hypot(size.width(), size.height());
        box = box.expandedTo(randomizeRotation ? QSizeF(turned, turned) : size);
    }

    // The table is the same whichever pieces are scattered.
    QList<QRectF> regions;
    for (const Side side : sides)
        regions << Region(side, AllPieces());

    // Loose pieces that stay where they are keep their places.
    std::vector<bool> moving(pieces.size());
    for (const int id : ids)
        moving[id] = true;
    QList<QRectF> staying;
    for (const int id : movedPieces) {
        if (!moving[id])
            staying << pieces[id].Bounds();
    }
    // Pieces that stay are counted too, as they may block slots that the moving ones would need.
    QList<Slot> places = CutIntoSlots(regions, box, ids.size() + staying.size());
    // A Fisher-Yates shuffle: each slot is swapped with one at or before its own index, so all
    // orders are equally likely.
    for (qsizetype index = places.size() - 1; index > 0; --index)
        places.swapItemsAt(index, m_random.bounded(index + 1));
    // Free slots come first and those touched by a staying piece are used only when the free ones
    // run out. The partition must be stable to keep the shuffled order.
    std::ranges::stable_partition(places, [&](const Slot& slot) {
        return std::ranges::none_of(staying,
                                    [&](const QRectF& bounds) { return bounds.intersects(slot.cell); });
    });

    for (qsizetype index = 0; index < ids.size(); ++index) {
        PuzzlePiece& piece = pieces[ids[index]];
        // When there are fewer slots than pieces, the deal starts again from the first slot and
        // pieces share them.
        const Slot& slot = places[index % places.size()];
        const Side side = sides[slot.region];
        const bool beside = side == Side::Left || side == Side::Right;
        const double layer = (beside ? horizontalAreaOffset : verticalAreaOffset).z();
        const double thickness = (beside ? horizontalAreasSize : verticalAreasSize).z();
        // Outside 3D each piece gets a depth of its own by its id, so no two scattered pieces lie
        // at the same depth.
        piece.depth =
            fullyIn3D ? layer + (m_random.generateDouble() - 0.5) * thickness : -0.001 * (piece.id + 1);

        // The picture lies anywhere in its slot, or in the middle of one too small for it, and within the
        // region.
        TurnAtRandom(piece, gradualRotation);
        // Measured after the turn, because turning changes the bounds, and relative to the
        // position, so that it can be taken off the corner below.
        const QRectF reach = piece.Bounds().translated(-piece.position);
        const QRectF& region = regions[slot.region];
        const QSizeF room = slot.cell.size() - reach.size();
        const auto anywhere = [this](double length) {
            // A negative length is what the picture has too much: 3 wide in a slot of 2 gives -1,
            // and half of it lets the picture stick out by 0.5 on both sides.
            return length > 0 ? m_random.generateDouble() * length : length / 2;
        };
        QPointF corner = slot.cell.topLeft() + QPointF(anywhere(room.width()), anywhere(room.height()));
        // The inner maximum keeps the upper limit from falling below the lower one, which clamp
        // does not allow, when the picture is wider than the region.
        corner.rx() =
            std::clamp(corner.x(), region.left(), std::max(region.left(), region.right() - reach.width()));
        corner.ry() =
            std::clamp(corner.y(), region.top(), std::max(region.top(), region.bottom() - reach.height()));

        const QRectF allowed = ScatterArea(side, piece);
        const QPointF position = corner - reach.topLeft();
        // The limits hold for the position, not the picture, so they are applied last. MovePiece
        // also takes the piece out of its group and lists it as moved.
        MovePiece(piece.id,
                  {std::clamp(position.x(), allowed.left(), allowed.right()),
                   std::clamp(position.y(), allowed.top(), allowed.bottom())},
                  false, movementTime / 2);
    }
}

void PuzzleController::SwapAtRandom(const QList<int>& ids)
{
    const auto atHome = [this](const PuzzlePiece& piece) { return piece.Destination() == HomeOf(piece); };
    // Swaps can cancel out, so the round is repeated until at least one piece is away from home.
    // With no ids, or a single piece, that could never happen, hence the other two conditions.
    do {
        for (const int id : ids) {
            PuzzlePiece& other = pieces[m_random.bounded(int(pieces.size()))];
            // Must be read before the first move, which overwrites it. A time of 0 settles both
            // pieces at once for the swaps that follow.
            const QPointF place = pieces[id].Destination();
            MovePiece(id, other.Destination(), false, 0);
            MovePiece(other.id, place, false, 0);
        }
    } while (!ids.isEmpty() && pieces.size() > 1 && std::ranges::all_of(pieces, atHome));

    // Only the angle changes: an exchange must find every piece on the corner of a cell.
    for (const int id : movedPieces) {
        const QPointF place = pieces[id].position;
        TurnAtRandom(pieces[id], false);
        pieces[id].position = place;
    }
}

void PuzzleController::TurnAtRandom(PuzzlePiece& piece, bool inSteps)
{
    if (!randomizeRotation)
        return;
    // A speed of 90 makes 4 steps, so the turn is 0, 90, 180 or 270 degrees; without steps it lies
    // between -90 and 90. The inner maximum avoids a division by zero for speeds below 1, and the
    // outer one leaves a single step, which is no turn, for speeds above 360.
    const int steps = std::max(360 / std::max(int(rotationSpeed), 1), 1);
    const double share = inSteps ? m_random.bounded(steps) : m_random.generateDouble() * 2 - 1;
    piece.TurnAround(piece.Bounds().center(), rotationSpeed * share);
}
