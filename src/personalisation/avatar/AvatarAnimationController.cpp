/*
 * Makes sure that the shared avatar material has a texture, then plays animations on track 0 of
 * the skeleton.
 */
#include "personalisation/avatar/AvatarAnimationController.h"

#include "personalisation/avatar/AvatarLook.h"
#include "platform/skeleton/SkeletonMaterial.h"

void AvatarAnimationController::Awake()
{
    // An avatar may be shown before any child's look was composed.
    if (!SkeletonMaterial::Shared().MainTexture())
        AvatarLook::Wear(Personalization::LoadCatalogue("avatar"));
}

void AvatarAnimationController::SetAnimation(const SkeletalAnimation& animation, bool loop, double timescale)
{
    // exchange stores the new name and returns the old one, so the same name with another loop or
    // timescale changes nothing.
    if (std::exchange(m_currentAnimation, animation.name) != animation.name)
        skeletonAnimation->SetAnimation(0, animation, loop, timescale);
}
