/*
 * Packs the faces, rims and shadows of a jigsaw's pieces into one picture. The constructor chooses
 * a scale, lets the shelves hand out a rectangle for each sprite, and only then, when the size of
 * the whole is known, creates the image and paints into those same rectangles. Pieces with the
 * same mask share one rim and one shadow, while each has a face of its own. Faces and rims spill
 * over their edges, so the drawing counts on the padding around each sprite.
 */
#include "jigsaw/play/PieceAtlas.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace {

constexpr int atlasWidth = 4096;
/// The assembled picture is drawn with at most this many pixels along its longer side, and at least the
/// other.
constexpr double mostPixels = 1400;
constexpr double leastPixels = 900;
constexpr QMargins room(PieceAtlas::padding, PieceAtlas::padding, PieceAtlas::padding, PieceAtlas::padding);

/// Hands out rectangles row by row.
class Shelves
{
public:
    QRect Take(QSize size)
    {
        // A new row starts below everything placed so far: after four sprites of 1000 pixels a
        // fifth would end at 5000, past 4096. A sprite wider than a row still gets its place, and
        // the picture widens with it.
        if (m_next.x() + size.width() > atlasWidth)
            m_next = {0, m_used.height()};
        const QRect place(m_next, size);
        m_next.rx() += size.width();
        m_used = m_used.expandedTo({m_next.x(), m_next.y() + size.height()});
        return place;
    }
    QSize Used() const { return m_used; }

private:
    QPoint m_next;
    QSize m_used{0, 0};
};

QImage Silhouette(const QImage& mask, QSize size, QColor color)
{
    QImage shape(size.grownBy(room), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.drawImage(room.left(), room.top(),
                      mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // SourceIn scales the colour by the alpha already there, so the mask's soft edges survive and
    // its own colours do not.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    return shape;
}

/// A dark line around the piece, and a light one inside its upper left edges.
QImage Rim(const QImage& mask, QSize size)
{
    const int width = std::min(size.width(), size.height()) > 90 ? 2 : 1;
    const QImage dark = Silhouette(mask, size, QColor(43, 35, 80));
    QImage light = Silhouette(mask, size, QColor(255, 255, 255, 150));
    QImage rim(dark.size(), dark.format());
    rim.fill(Qt::transparent);

    QPainter painter(&light);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Cutting out a copy moved right and down leaves only a strip of the light shape, 4 pixels
    // wide when `width` is 2.
    painter.drawImage(2 * width, 2 * width, dark);
    painter.end();

    painter.begin(&rim);
    painter.setOpacity(0.3);
    for (const int x : {-width, 0, width}) {
        for (const int y : {-width, 0, width})
            painter.drawImage(x, y, dark);
    }
    painter.setOpacity(1);
    // The copies also darkened the piece itself; this clears its shape, so that the dark line lies
    // outside it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(0, 0, dark);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, light);
    return rim;
}

/// The face spills a little over its edges, so that nothing shows between two pieces in fit.
void DrawFace(QPainter& painter, QRect place, const QImage& texture)
{
    const QRect inner = place.marginsRemoved(room);
    const QImage face = texture.convertedTo(QImage::Format_ARGB32_Premultiplied)
                            .scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The unshifted face must come last: it covers the others, which then show only past its
    // edges, by 2 pixels at most.
    for (const QPoint spill :
         {QPoint(-2, 0), {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}})
        painter.drawImage(inner.topLeft() + spill, face);
}

} // namespace

PieceAtlas::PieceAtlas(const PuzzleController& puzzle)
{
    const PuzzlePiece& sample = puzzle.pieces.front();
    const double longerSide = std::max(puzzle.puzzleBounds.width(), puzzle.puzzleBounds.height());
    // The longer side at the first texture's own resolution: 10 units, with a piece 2 units wide
    // and 300 pixels across, make 1500, clamped to 1400, so 140 pixels a unit.
    const double ownPixels = longerSide * sample.texture.width() / sample.Size().width();
    const double pixelsPerUnit = std::clamp(ownPixels, leastPixels, mostPixels) / longerSide;

    Shelves shelves;
    QHash<qint64, int> firstWithMask;
    for (const auto& piece : puzzle.pieces) {
        const QSize size = (piece.Size() * pixelsPerUnit).toSize().expandedTo({1, 1}).grownBy(room);
        // A mask not met before gives the piece's own id. For a known one `sprites[first]` must
        // exist already, so the pieces must come in the order of their ids, from 0.
        const int first = firstWithMask.value(piece.mask.cacheKey(), piece.id);
        firstWithMask[piece.mask.cacheKey()] = first;
        sprites.push_back(first == piece.id
                              ? Sprites{shelves.Take(size), shelves.Take(size), shelves.Take(size)}
                              : Sprites{shelves.Take(size), sprites[first].rim, sprites[first].shadow});
    }

    image = QImage(shelves.Used(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const auto& piece : puzzle.pieces)
        DrawFace(painter, sprites[piece.id].face, piece.texture);
    for (const int id : firstWithMask) {
        const QSize size = sprites[id].rim.size().shrunkBy(room);
        painter.drawImage(sprites[id].rim, Rim(puzzle.pieces[id].mask, size));
        painter.drawImage(sprites[id].shadow, Silhouette(puzzle.pieces[id].mask, size, puzzle.shadowColor));
    }
}
