/*
 * Draws the board as a tinted background beneath one mesh that holds the sprites of the pieces.
 * The constructor packs the pieces into one atlas texture, so a single material serves them all.
 * Follow rebuilds the mesh from the puzzle's present state: Layers gives the stacking order and
 * AddSprite appends two triangles per sprite. Triangles are drawn in the order of their vertices,
 * so later sprites cover earlier ones.
 */
#include "jigsaw/play/BoardNode.h"

#include <QPainter>

namespace {

/// Bottom first: what is in place, then the rest in the order in which a press finds them, then what is held.
std::vector<std::vector<int>> Layers(const PuzzleController& puzzle)
{
    // The first layer is set aside for whatever is not listed, and it stays first even when empty.
    std::vector<std::vector<int>> layers(1);
    std::vector<bool> listed(puzzle.pieces.size());
    std::vector<std::vector<int>> topFirst;
    const auto list = [&](const PuzzlePiece& piece) {
        if (listed[piece.id])
            return;
        // A piece brings along all the ids that HolderOf gives, and marking them keeps the group
        // from being added twice.
        topFirst.push_back(puzzle.HolderOf(piece));
        for (const int id : topFirst.back())
            listed[id] = true;
    };
    if (const auto* held = puzzle.GetCurrentPiece())
        list(*held);
    // Runs from the last moved to the first, so the newest ends up on top after the reversal
    // below.
    for (auto id = puzzle.movedPieces.rbegin(); id != puzzle.movedPieces.rend(); ++id)
        list(puzzle.pieces[*id]);

    for (const auto& piece : puzzle.pieces) {
        if (!listed[piece.id])
            layers.front().push_back(piece.id);
    }
    layers.insert(layers.end(), topFirst.rbegin(), topFirst.rend());
    return layers;
}

/// Seen from straight above, a leaning piece is foreshortened.
QTransform Leaning(const PuzzleController& puzzle)
{
    const QPointF pivot = puzzle.GetCurrentPiece()->Bounds().center();
    // A tilt of 0 gives 1 and a tilt of 0.1 about 0.98. The y tilt narrows the width and the x
    // tilt the height.
    const auto shortened = [](double part) { return std::cos(2 * std::atan(part)); };
    return QTransform()
        .translate(pivot.x(), pivot.y())
        .scale(shortened(puzzle.Tilt().y()), shortened(puzzle.Tilt().x()))
        .translate(-pivot.x(), -pivot.y());
}

QImage Tinted(const QImage& picture, QColor color)
{
    constexpr int mostPixels = 2048;
    QImage tinted = picture.convertedTo(QImage::Format_ARGB32_Premultiplied);
    if (std::max(tinted.width(), tinted.height()) > mostPixels)
        tinted = tinted.scaled(mostPixels, mostPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Taken before painting, because multiplying by an opaque colour also fills the transparent
    // parts; this copy then puts the original alpha back.
    const QImage outline = tinted;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    // The colour's own alpha is left out here, as FollowBackground applies it as the node's
    // opacity.
    painter.fillRect(tinted.rect(), QColor(color.rgb()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, outline);
    return tinted;
}

} // namespace

BoardNode::BoardNode(QQuickWindow* window, const PuzzleController& puzzle) : m_window(window)
{
    const PieceAtlas atlas(puzzle);
    m_sprites = atlas.sprites;
    m_atlas.reset(window->createTextureFromImage(atlas.image));

    auto* material = new QSGTextureMaterial;
    material->setTexture(m_atlas.get());
    material->setFiltering(QSGTexture::Linear);
    m_pieces->setMaterial(material);
    m_pieces->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0));
    m_pieces->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    // The node deletes its material and geometry; the texture stays with `m_atlas`, since a
    // material does not own its texture.
    m_pieces->setFlags(OwnsMaterial | OwnsGeometry);
    appendChildNode(m_backgroundOpacity);
    appendChildNode(m_pieces);
}

void BoardNode::Follow(const PuzzleController& puzzle)
{
    FollowBackground(puzzle);

    m_vertices.clear();
    const auto layers = puzzle.piecesActive ? Layers(puzzle) : std::vector<std::vector<int>>();
    for (const auto& layer : layers) {
        // Layers puts the held group last, so the address of the last layer identifies it. This
        // needs the loop to go by reference.
        const bool held = puzzle.GetCurrentPiece() && &layer == &layers.back();
        const QTransform lean = held ? Leaning(puzzle) : QTransform();
        const auto addAll = [&](QRect PieceAtlas::Sprites::* sprite, QPointF offset, bool looseOnly) {
            for (const int id : layer) {
                if (!looseOnly || !puzzle.pieces[id].assembled)
                    AddSprite(puzzle.pieces[id], m_sprites[id].*sprite,
                              lean * QTransform::fromTranslate(offset.x(), offset.y()));
            }
        };
        // Shadows of the whole layer come before its faces, so no piece casts one onto a face
        // beside it in the same layer. While held, an offset of 0.1 becomes 0.25.
        if (puzzle.shadowOffset)
            addAll(&PieceAtlas::Sprites::shadow, *puzzle.shadowOffset * (held ? 2.5 : 1), true);
        addAll(&PieceAtlas::Sprites::face, {}, false);
        addAll(&PieceAtlas::Sprites::rim, {}, true);
    }

    auto* geometry = m_pieces->geometry();
    // Allocating discards the old vertices, so all are written anew; the dirty flag then tells the
    // renderer to take them up.
    geometry->allocate(int(m_vertices.size()));
    std::ranges::copy(m_vertices, geometry->vertexDataAsTexturedPoint2D());
    m_pieces->markDirty(DirtyGeometry);
}

void BoardNode::FollowBackground(const PuzzleController& puzzle)
{
    const auto& background = puzzle.background;
    m_backgroundOpacity->setOpacity(background ? background->color.alphaF() : 0);
    if (!background)
        return;

    // A new texture is made only for another picture or rgb colour. A change of alpha alone is
    // covered by the opacity above.
    if (const std::pair look(background->image.cacheKey(), background->color.rgb());
        look != m_backgroundShown) {
        m_backgroundShown = look;
        // Deleting the node takes it out of its parent and frees the texture that it owns.
        delete m_background;
        m_background = m_window->createImageNode();
        m_background->setOwnsTexture(true);
        m_background->setTexture(
            m_window->createTextureFromImage(Tinted(background->image, background->color)));
        m_background->setFiltering(QSGTexture::Linear);
        // World y points up while picture rows run down.
        m_background->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
        m_backgroundOpacity->appendChildNode(m_background);
    }
    m_background->setRect(background->area.translated(puzzle.Origin()));
}

void BoardNode::AddSprite(const PuzzlePiece& piece, QRect sprite, const QTransform& placement)
{
    // The sprite has padding around its picture, so the shape grows to match: with 200 picture
    // pixels across 2 units, each pixel of padding adds 0.01.
    const double marginX =
        PieceAtlas::padding * piece.Size().width() / (sprite.width() - 2 * PieceAtlas::padding);
    const double marginY =
        PieceAtlas::padding * piece.Size().height() / (sprite.height() - 2 * PieceAtlas::padding);
    const QRectF shape = piece.shape.adjusted(-marginX, -marginY, marginX, marginY);
    // Qt applies the left factor first: the piece is turned, moved to its position, and only then
    // leaned or shifted. A shadow therefore falls in the same direction whatever the piece's
    // angle.
    const QTransform toWorld =
        QTransform().translate(piece.position.x(), piece.position.y()).rotate(piece.angle) * placement;
    const QSizeF atlas = m_atlas->textureSize();

    for (const QPointF corner : {QPointF(0, 0), {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
        const QPointF at = toWorld.map(
            QPointF(shape.x() + corner.x() * shape.width(), shape.y() + corner.y() * shape.height()));
        // Corner y 1 is the top in the world but the first row of the sprite in the atlas, hence 1
        // - y.
        m_vertices.push_back({float(at.x()), float(at.y()),
                              float((sprite.x() + corner.x() * sprite.width()) / atlas.width()),
                              float((sprite.y() + (1 - corner.y()) * sprite.height()) / atlas.height())});
    }
}
