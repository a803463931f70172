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
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

struct Slot {
    QRectF cell;
    int region;
};

/// Cuts the regions into cells of at least `box`, or, when they would not give `count` cells, into as many
/// smaller ones as it takes, evenly, so that the boxes overlap no more than they must. The areas of two sides
/// may meet at a corner of the board: a cell there belongs to the side that comes first.
QList<Slot> CutIntoSlots(const QList<QRectF>& regions, QSizeF box, qsizetype count)
{
    constexpr double shrinking = 0.9;
    constexpr double smallest = 0.02;
    constexpr double touching = 1e-9;
    QList<Slot> places;
    for (double share = 1;; share *= shrinking) {
        places.clear();
        for (int index = 0; index < regions.size(); ++index) {
            const QRectF& region = regions[index];
            const int columns = std::max(1, int(region.width() / (box.width() * share)));
            const int rows = std::max(1, int(region.height() / (box.height() * share)));
            const QSizeF cell(region.width() / columns, region.height() / rows);
            const qsizetype earlier = places.size();
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    const QPointF corner =
                        region.topLeft() + QPointF(column * cell.width(), row * cell.height());
                    const QRectF candidate(corner, cell);
                    const QRectF inner = candidate.adjusted(touching, touching, -touching, -touching);
                    const bool taken =
                        std::any_of(places.cbegin(), places.cbegin() + earlier,
                                    [&](const Slot& slot) { return slot.cell.intersects(inner); });
                    if (!taken)
                        places.append({candidate, index});
                }
            }
        }
        if (places.size() >= count || share < smallest)
            return places;
    }
}

/// The overlap of two boxes, which is no box when they lie apart.
QRectF Common(const QRectF& one, const QRectF& other)
{
    return QRectF(QPointF(std::max(one.left(), other.left()), std::max(one.top(), other.top())),
                  QPointF(std::min(one.right(), other.right()), std::min(one.bottom(), other.bottom())));
}

/// The rows and columns of pieces beside the picture that let the whole board be shown largest, each piece
/// apart from the others.
QSize ScatterGrid(QSizeF picture, double gap, QSizeF box, int count, double boardAspect)
{
    QSize best(1, count);
    double bestHeight = std::numeric_limits<double>::infinity();
    for (int rows = 1; rows <= count; ++rows) {
        const int columns = (count + rows - 1) / rows;
        const double width = picture.width() + gap + columns * box.width();
        const double height = std::max(picture.height(), rows * box.height());
        // The height of the board that it takes to show all of it.
        if (const double shown = std::max(width / boardAspect, height); shown < bestHeight) {
            bestHeight = shown;
            best = {columns, rows};
        }
    }
    return best;
}

} // namespace

void PuzzleController::Prepare()
{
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

    allowedDistance = std::max(0.3 * shortSide, span / 60);
    groupingDistance = std::max(0.18 * shortSide, span / 100);
    horizontalAreaOffset = {gap + float(0.1 * cell.width()), 0, 1};

    // Room beside the picture for every piece to lie apart, a little space around each.
    constexpr double spacing = 1.06;
    QSizeF box;
    double leftmost = 0;
    double rightmost = -std::numeric_limits<double>::infinity();
    for (const auto& piece : pieces) {
        box = box.expandedTo(piece.Size() * spacing);
        leftmost = std::min(leftmost, piece.shape.left());
        rightmost = std::max(rightmost, piece.shape.left());
    }
    const double sides = decomposeToLeft && decomposeToRight ? 2 : 1;
    const QSize grid = ScatterGrid(picture, sides * horizontalAreaOffset.x(), {box.width() * sides, box.height()},
                                   int(pieces.size() + sides - 1) / int(sides), boardAspect);
    horizontalAreasSize = {float(grid.width() * box.width() + rightmost - leftmost),
                           float(grid.height() * box.height()), 5};
    if (shadowOffset)
        shadowOffset = QPointF(1, -1.5) * std::min(shortSide / 40, span / 200);
}

void PuzzleController::CalculateBounds()
{
    puzzleBounds = {};
    for (const auto& piece : pieces)
        puzzleBounds |= piece.Bounds();
}

void PuzzleController::DecomposePuzzle(bool allowForUnassembled, const std::optional<QList<int>>& filter)
{
    if (!IsAssembled() && !allowForUnassembled)
        return;

    m_random.seed(seed());
    m_currentPiece = -1;
    QList<int> ids;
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
    const QPointF corner =
        centerAnchoring ? QPointF(size.width(), size.height()) / -2 : QPointF(0, -size.height());
    background = std::make_shared<PuzzleBackground>(image, QRectF(corner, size));
    return background;
}

PuzzleAnchor PuzzleController::SetAnchor(PuzzleAnchor anchor)
{
    if (anchor == anchoring)
        return anchoring;
    if (puzzleBounds.isNull()) {
        qCWarning(logJigsaw)
            << "<b>PuzzleController: </b> <i> Can't set puzzle anchor</i>. Please ensure that you've "
               "called <i>Prepare</i> function heretofore.</br> Or just press 'RECALCULATE'";
        return anchoring;
    }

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
        if (piece.glide)
            piece.glide->target += offset;
    }
}

QRectF PuzzleController::PlayArea() const
{
    QRectF area = puzzleBounds;
    if (!PointerMovesPieces())
        return area;
    for (const Side side : SidesInUse()) {
        for (const auto& piece : pieces) {
            const QRectF& shape = piece.shape;
            area |=
                ScatterArea(side, piece).adjusted(shape.left(), shape.top(), shape.right(), shape.bottom());
        }
    }
    return area;
}

QList<PuzzleController::Side> PuzzleController::SidesInUse() const
{
    QList<Side> sides;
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

void PuzzleController::Scatter(const QList<int>& ids, const QList<Side>& sides)
{
    if (ids.isEmpty())
        return;

    // Every piece's picture must fit a slot, turned any way when it may be turned.
    QSizeF box;
    for (const int id : ids) {
        const QSizeF size = pieces[id].Size();
        const double turned = std::hypot(size.width(), size.height());
        box = box.expandedTo(randomizeRotation ? QSizeF(turned, turned) : size);
    }

    // Where the pictures of all these pieces may lie on each side: the positions allowed, widened by each
    // piece's reach from its position.
    QList<QRectF> regions;
    for (const Side side : sides) {
        std::optional<QRectF> region;
        for (const int id : ids) {
            const QRectF& shape = pieces[id].shape;
            const QRectF reach = ScatterArea(side, pieces[id])
                                     .adjusted(shape.left(), shape.top(), shape.right(), shape.bottom());
            region = region ? Common(*region, reach) : reach;
        }
        regions << QRectF(region->topLeft(), region->size().expandedTo({}));
    }

    QList<Slot> places = CutIntoSlots(regions, box, ids.size());
    for (qsizetype index = places.size() - 1; index > 0; --index)
        places.swapItemsAt(index, m_random.bounded(index + 1));
    // Loose pieces that stay where they are keep their places.
    std::vector<bool> moving(pieces.size());
    for (const int id : ids)
        moving[id] = true;
    QList<QRectF> staying;
    for (const int id : movedPieces) {
        if (!moving[id])
            staying << pieces[id].Bounds();
    }
    std::ranges::stable_partition(places, [&](const Slot& slot) {
        return std::ranges::none_of(staying,
                                    [&](const QRectF& bounds) { return bounds.intersects(slot.cell); });
    });

    for (qsizetype index = 0; index < ids.size(); ++index) {
        PuzzlePiece& piece = pieces[ids[index]];
        const Slot& slot = places[index % places.size()];
        const Side side = sides[slot.region];
        const bool beside = side == Side::Left || side == Side::Right;
        const double layer = (beside ? horizontalAreaOffset : verticalAreaOffset).z();
        const double thickness = (beside ? horizontalAreasSize : verticalAreasSize).z();
        piece.depth =
            fullyIn3D ? layer + (m_random.generateDouble() - 0.5) * thickness : -0.001 * (piece.id + 1);

        // The picture lies anywhere in its slot, as far as the slot leaves room, and within the region.
        TurnAtRandom(piece, gradualRotation);
        const QRectF reach = piece.Bounds().translated(-piece.position);
        const QRectF& region = regions[slot.region];
        const QSizeF room = (slot.cell.size() - box).expandedTo({});
        QPointF corner = slot.cell.topLeft() + QPointF(m_random.generateDouble() * room.width(),
                                                       m_random.generateDouble() * room.height());
        corner += QPointF(box.width() - reach.width(), box.height() - reach.height()) / 2;
        corner.rx() =
            std::clamp(corner.x(), region.left(), std::max(region.left(), region.right() - reach.width()));
        corner.ry() =
            std::clamp(corner.y(), region.top(), std::max(region.top(), region.bottom() - reach.height()));

        const QRectF allowed = ScatterArea(side, piece);
        const QPointF position = corner - reach.topLeft();
        MovePiece(piece.id,
                  {std::clamp(position.x(), allowed.left(), allowed.right()),
                   std::clamp(position.y(), allowed.top(), allowed.bottom())},
                  false, movementTime / 2);
    }
}

void PuzzleController::SwapAtRandom(const QList<int>& ids)
{
    const auto atHome = [this](const PuzzlePiece& piece) { return piece.Destination() == HomeOf(piece); };
    do {
        for (const int id : ids) {
            PuzzlePiece& other = pieces[m_random.bounded(int(pieces.size()))];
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
    const int steps = std::max(360 / std::max(int(rotationSpeed), 1), 1);
    const double share = inSteps ? m_random.bounded(steps) : m_random.generateDouble() * 2 - 1;
    piece.TurnAround(piece.Bounds().center(), rotationSpeed * share);
}
