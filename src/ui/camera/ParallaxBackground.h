#pragma once

#include "platform/Behaviour.h"

/// Moves its item, which lies in the world, by a share of the camera's movement. Bind `cameraPosition`.
class ParallaxBackground : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF cameraPosition READ CameraPosition WRITE SetCameraPosition REQUIRED)
    Q_PROPERTY(QPointF parallaxEffectMultiplier MEMBER parallaxEffectMultiplier)
    Q_PROPERTY(bool infiniteHorizontal MEMBER infiniteHorizontal)
    Q_PROPERTY(bool infiniteVertical MEMBER infiniteVertical)
    Q_PROPERTY(QSizeF textureUnitSize MEMBER textureUnitSize)

public:
    using Behaviour::Behaviour;

    QPointF CameraPosition() const { return m_cameraPosition; }
    void SetCameraPosition(QPointF position);

    /// (1, 1) moves with the camera, (0, 0) stays put.
    QPointF parallaxEffectMultiplier;
    /// A tiled item is brought back under the camera once its centre is a whole tile away.
    bool infiniteHorizontal = false;
    bool infiniteVertical = false;
    /// One tile; the item's implicit size unless set.
    QSizeF textureUnitSize;

protected:
    void Awake() override { m_following = true; }

private:
    QPointF m_cameraPosition;
    bool m_following = false;
};
