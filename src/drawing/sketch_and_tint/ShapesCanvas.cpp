/*
 * Copies the composed image of the current shape into a grid of scene graph nodes, one texture per
 * tile. Canvas changes collect in `m_changed` and ask for an update; the next paint pass uploads
 * the tiles they touch and empties the region. A shape change follows the new canvas and marks it
 * whole.
 */
#include "drawing/sketch_and_tint/ShapesCanvas.h"

#include <QSGImageNode>

namespace Zult::SketchAndTint::Logic {

namespace {
constexpr int tileSize = 128;
}

ShapesCanvas::ShapesCanvas(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // A new size needs no new textures, because each pass places the tiles afresh.
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void ShapesCanvas::SetManager(GameManager* manager)
{
    m_manager = manager;
    if (manager)
        connect(manager, &GameManager::shapeChanged, this, &ShapesCanvas::FollowShape);
}

void ShapesCanvas::FollowShape()
{
    const Canvas& canvas = m_manager->Contents().canvas;
    const auto refresh = [this](QRect rect) {
        m_changed += rect;
        update();
    };
    // Otherwise changes on the shape shown before would still mark tiles of this one.
    disconnect(m_changes);
    m_changes = connect(&canvas, &Canvas::invalidated, this, refresh);
    refresh(canvas.Rect());
}

// Qt calls this on the render thread while the main thread is blocked, so the shape and
// `m_changed` can be read here.
QSGNode* ShapesCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QImage image = m_manager ? m_manager->Contents().Compose() : QImage();
    // Another image size means another grid, so the old nodes cannot be matched to tiles. Deleting
    // the root deletes them with it.
    if (std::exchange(m_tiledSize, image.size()) != image.size())
        delete std::exchange(old, nullptr);
    QSGNode* root = old ? old : new QSGNode;
    if (image.isNull())
        return root;

    const auto toItem = QTransform::fromScale(width() / image.width(), height() / image.height());
    // Nodes were appended in the order of these loops, so walking the siblings meets the same
    // tiles again.
    QSGNode* next = root->firstChild();
    for (int y = 0; y < image.height(); y += tileSize) {
        for (int x = 0; x < image.width(); x += tileSize) {
            const QRect tile = QRect(x, y, tileSize, tileSize) & image.rect();
            // With a pixel of each neighbour, the filtering leaves no seam.
            const QRect padded = tile.adjusted(-1, -1, 1, 1) & image.rect();
            auto* node = next ? static_cast<QSGImageNode*>(next) : window()->createImageNode();
            // Tested with the padding, since a change in a neighbour's edge pixel is also part of
            // this texture.
            if (!next || m_changed.intersects(padded)) {
                // The node then deletes its former texture when it gets a new one.
                node->setOwnsTexture(true);
                node->setTexture(window()->createTextureFromImage(image.copy(padded)));
                node->setFiltering(QSGTexture::Linear);
            }
            // The tile at (128, 0) has a copy that starts at (127, 0), so its source begins at (1,
            // 0).
            node->setSourceRect(tile.translated(-padded.topLeft()));
            node->setRect(toItem.mapRect(QRectF(tile)));
            if (!next)
                root->appendChildNode(node);
            next = node->nextSibling();
        }
    }
    m_changed = {};
    return root;
}

} // namespace Zult::SketchAndTint::Logic
