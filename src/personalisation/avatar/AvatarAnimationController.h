#pragma once

#include "platform/Behaviour.h"
#include "platform/skeleton/SkeletonAnimation.h"

/// Plays one animation at a time on an avatar's skeleton.
class AvatarAnimationController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SkeletonAnimation* skeletonAnimation MEMBER skeletonAnimation REQUIRED)

public:
    using Behaviour::Behaviour;

    /// An animation that is playing already goes on as it is.
    void SetAnimation(const SkeletalAnimation& animation, bool loop, double timescale);
    const QString& CurrentAnimation() const { return m_currentAnimation; }

    SkeletonAnimation* skeletonAnimation = nullptr;

protected:
    void Awake() override;

private:
    QString m_currentAnimation;
};
