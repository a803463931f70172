/*
 * Shifts the item by a share of each camera movement, then brings a tiled item back under the
 * camera by whole tiles. The sums use the item's centre, and only the result is turned back into a
 * top-left position.
 */
#include "ui/camera/ParallaxBackground.h"

namespace {

double Wrapped(double background, double camera, double tile)
{
    // With a tile of 10, a background at 0 and a camera at 23, the remainder is 3 and the
    // background moves to 20.
    const double gap = camera - background;
    // Whole tiles only, or the picture would jump.
    return tile > 0 && std::abs(gap) >= tile ? camera - std::fmod(gap, tile) : background;
}

} // namespace

void ParallaxBackground::SetCameraPosition(QPointF position)
{
    // Stored even before Awake, so that the first movement followed is measured from the latest
    // position.
    const QPointF moved = position - std::exchange(m_cameraPosition, position);
    if (!m_following)
        return;
    const QPointF half = Item()->boundingRect().center();
    const QSizeF tile = textureUnitSize.isValid() ? textureUnitSize
                                                  : QSizeF(Item()->implicitWidth(), Item()->implicitHeight());

    QPointF centre =
        Item()->position() + half +
        QPointF(moved.x() * parallaxEffectMultiplier.x(), moved.y() * parallaxEffectMultiplier.y());
    if (infiniteHorizontal)
        centre.setX(Wrapped(centre.x(), position.x(), tile.width()));
    if (infiniteVertical)
        centre.setY(Wrapped(centre.y(), position.y(), tile.height()));
    Item()->setPosition(centre - half);
}
