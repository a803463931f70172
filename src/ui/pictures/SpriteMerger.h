#pragma once

#include "platform/Behaviour.h"
#include "ui/ImageView.h"

/// Lays pictures over one another, without blending, with their bottom left corners together.
class SpriteMerger : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList spritesToMerge MEMBER spritesToMerge)
    Q_PROPERTY(ImageView* finalSpriteRenderer MEMBER finalSpriteRenderer REQUIRED)

public:
    static constexpr int side = 512;

    using Behaviour::Behaviour;

    Q_INVOKABLE void Merge();

    /// Paths, such as ":/img/hat.png"; later ones cover earlier ones.
    QStringList spritesToMerge;
    ImageView* finalSpriteRenderer = nullptr;

protected:
    void Start() override { Merge(); }
};
