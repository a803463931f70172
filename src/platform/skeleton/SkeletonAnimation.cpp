/*
 * Draws a skeleton as a row of textured quads and moves it with the clock. Each frame advances the
 * state, poses the skeleton and asks for a repaint, in which updatePaintNode fits the nodes to the
 * parts. FollowFrames holds the clock connection only while the item is visible and something
 * moves, so whatever changes either must call it.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/Clock.h"
#include "platform/skeleton/SkeletonMaterial.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// One quad per part. A region goes to the graphics card once, and a frame only moves the quads.
class SkeletonNode : public QSGTransformNode
{
public:
    explicit SkeletonNode(std::shared_ptr<const SkeletonTexture> texture) : texture(std::move(texture)) {}

    // Reuses the child nodes in order, so that their order stays the drawing order, back to front.
    // Missing nodes are appended, and those left over are deleted.
    void Show(const QList<Skeleton::Part>& parts, QQuickWindow* window)
    {
        QSGNode* node = firstChild();
        for (const auto& part : parts) {
            const auto region = texture->Rasterised(part.region);
            if (region.image.isNull())
                continue;
            if (!node)
                node = AppendQuad(window);
            static_cast<QSGTransformNode*>(node)->setMatrix(part.transform);

            auto& uploaded = m_uploaded[part.region];
            // Kept for as long as this node lives, even when no part shows the region, so that
            // switching back to it needs no new upload.
            if (!uploaded)
                uploaded.reset(window->createTextureFromImage(region.image, QQuickWindow::TextureHasMipmaps));
            // Nodes go by position: when a part drops out, the quads after it take over other
            // regions. Picture and bounds belong together and change together.
            if (auto* quad = static_cast<QSGImageNode*>(node->firstChild());
                quad->texture() != uploaded.get()) {
                quad->setTexture(uploaded.get());
                quad->setRect(region.bounds);
            }
            node = node->nextSibling();
        }
        // The next sibling is read before the node is deleted.
        while (node)
            delete std::exchange(node, node->nextSibling());
    }

    const std::shared_ptr<const SkeletonTexture> texture;

private:
    QSGNode* AppendQuad(QQuickWindow* window)
    {
        auto* quad = window->createImageNode();
        quad->setFiltering(QSGTexture::Linear);
        quad->setMipmapFiltering(QSGTexture::Linear);
        auto* node = new QSGTransformNode;
        node->appendChildNode(quad);
        appendChildNode(node);
        return node;
    }

    std::map<QString, std::unique_ptr<QSGTexture>> m_uploaded;
};

} // namespace

SkeletonAnimation::SkeletonAnimation(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::visibleChanged, this, &SkeletonAnimation::FollowFrames);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    connect(&SkeletonMaterial::Shared(), &SkeletonMaterial::changed, this, &QQuickItem::update);
}

void SkeletonAnimation::SetSource(const QString& source)
{
    m_source = source;
    // A new state starts out not held, so the flag is carried over before any animation is set.
    const bool held = m_state.IsHeld();
    m_state = {};
    m_state.Hold(held);
    m_skeleton = Skeleton(SkeletonData::Load(source));
    setImplicitSize(m_skeleton.Data().bounds.width(), m_skeleton.Data().bounds.height());
    // Poses the new skeleton, and leaves the clock, since the emptied state has nothing that
    // moves.
    Advance(0);
}

void SkeletonAnimation::SetAnimation(int track, const SkeletalAnimation& animation, bool loop,
                                     double timeScale)
{
    m_state.SetAnimation(track, animation, loop).timeScale = timeScale;
    Advance(0);
}

void SkeletonAnimation::SetHeld(bool held)
{
    if (held == IsHeld())
        return;
    m_state.Hold(held);
    FollowFrames();
    emit heldChanged();
}

void SkeletonAnimation::Advance(double seconds)
{
    m_state.Update(seconds);
    m_state.Apply(m_skeleton);
    update();
    FollowFrames();
}

void SkeletonAnimation::FollowFrames()
{
    // Dropping an empty connection does nothing, so this may run again while already at rest.
    if (!isVisible() || !m_state.IsMoving())
        disconnect(std::exchange(m_frames, {}));
    else if (!m_frames)
        m_frames = connect(&Clock::Get(), &Clock::frame, this, [this] { Advance(Clock::Get().DeltaTime()); });
}

QSGNode* SkeletonAnimation::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const auto& texture = SkeletonMaterial::Shared().MainTexture();
    const QRectF bounds = m_skeleton.Data().bounds;
    auto* node = static_cast<SkeletonNode*>(old);
    // The uploaded pictures were made from the old texture, so a new one needs a new node.
    if (node && node->texture != texture)
        delete std::exchange(node, nullptr);
    // Out of sight, its pictures would be drawn and held for nothing: it draws them when it shows.
    if (!texture || bounds.isEmpty() || !isVisible())
        return node;
    if (!node)
        node = new SkeletonNode(texture);

    // Maps the bounds onto the item: with bounds from -50 to 50 and a width of 200, the scale is
    // 2, so -50 lands on 0 and 50 on 200.
    node->setMatrix(QTransform::fromScale(width() / bounds.width(), height() / bounds.height())
                        .translate(-bounds.x(), -bounds.y()));
    node->Show(m_skeleton.Parts(), window());
    return node;
}
