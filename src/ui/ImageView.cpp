/*
 * Draws an in-memory picture as one textured scene graph node. SetImage only stores the picture
 * and marks the texture stale; the signals connected in the constructor lead to update(), and
 * updatePaintNode then builds or adjusts the node while the GUI thread is blocked, so it may read
 * the members.
 */
#include "ui/ImageView.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// The largest rectangle of that shape that fits in the middle of `room`.
QRectF Fitted(QSizeF shape, QSizeF room)
{
    const QSizeF size = shape.scaled(room, Qt::KeepAspectRatio);
    // A 200x100 shape in a 100x100 room becomes 100x50 at (0, 25).
    return {QPointF(room.width() - size.width(), room.height() - size.height()) / 2, size};
}

} // namespace

ImageView::ImageView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &ImageView::paintedRectChanged);
    connect(this, &QQuickItem::heightChanged, this, &ImageView::paintedRectChanged);
    connect(this, &ImageView::imageChanged, this, &ImageView::paintedRectChanged);
    // `fillMode` notifies through the same signal, so changing it repaints too.
    connect(this, &ImageView::paintedRectChanged, this, &QQuickItem::update);
}

void ImageView::SetImage(const QImage& image)
{
    // Copies that share their data have the same key, so setting the same picture again costs
    // nothing.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_textureStale = true;
    setImplicitSize(image.width(), image.height());
    emit imageChanged();
}

QRectF ImageView::PaintedRect() const
{
    return m_fillMode == Fit && !IsEmpty() ? Fitted(m_image.size(), size()) : boundingRect();
}

QSGNode* ImageView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    // An existing node would go on showing its old texture, so it is dropped and built again
    // below.
    if (std::exchange(m_textureStale, false) || size().isEmpty())
        delete std::exchange(node, nullptr);
    if (IsEmpty() || size().isEmpty())
        return nullptr;

    if (!node) {
        node = window()->createImageNode();
        // Deleting the node then frees the texture with it.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps));
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(QSGTexture::Linear);
    }
    node->setRect(PaintedRect());
    // Crop cuts the item's shape out of the picture: a square item takes the 100x100 at x = 50
    // from a 200x100 picture.
    node->setSourceRect(m_fillMode == Crop ? Fitted(size(), m_image.size()) : QRectF(m_image.rect()));
    return node;
}
