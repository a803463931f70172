#include "jigsaw/Log.h"
#include "jigsaw/rules/PuzzleController.h"

namespace {

constexpr double defaultPixelsPerUnit = 100;

QRectF Between(double x1, double x2, double y1, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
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
        for (const int id : ids)
            Scatter(pieces[id], sides[m_random.bounded(sides.size())]);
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

void PuzzleController::Scatter(PuzzlePiece& piece, Side side)
{
    const bool beside = side == Side::Left || side == Side::Right;
    const double layer = (beside ? horizontalAreaOffset : verticalAreaOffset).z();
    const double thickness = (beside ? horizontalAreasSize : verticalAreasSize).z();
    piece.depth = fullyIn3D ? layer + (m_random.generateDouble() - 0.5) * thickness : -0.001 * (piece.id + 1);

    const QRectF area = ScatterArea(side, piece);
    const double x = area.left() + m_random.generateDouble() * area.width();
    const double y = area.top() + m_random.generateDouble() * area.height();
    MovePiece(piece.id, {x, y}, false, movementTime / 2);
    TurnAtRandom(piece, gradualRotation);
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
