/*
 * Swaps the skeleton's skin once, at the start, for an empty one, for one with a single
 * attachment, or for both in turn, in which case the second stays.
 */
#include "personalisation/avatar/AvatarSkinMixer.h"

#include "personalisation/Log.h"

void AvatarSkinMixer::Start()
{
    auto* animation = qobject_cast<SkeletonAnimation*>(Item());
    if (!animation)
        return;
    Skeleton& skeleton = animation->GetSkeleton();
    const auto wear = [&](Skin worn) {
        // The slots go back to their setup pose to pick up the new skin, and advancing by 0
        // applies the animation again without moving it on.
        skeleton.SetSkin(std::move(worn));
        skeleton.SetSlotsToSetupPose();
        animation->Advance(0);
    };

    if (generate) {
        if (!skin.isEmpty() && !skeleton.Data().FindSkin(skin))
            qCWarning(logPersonalisation) << "The skeleton has no skin" << skin;
        wear({"My Generated Skin"});
    }
    if (combine) {
        Skin combined{"my new skin"};
        // If the attachment is not found, the combined skin is worn empty.
        if (const auto region = skeleton.GetAttachment(attachmentName, chosenAttachmentName))
            combined.SetAttachment(attachmentName, chosenAttachmentName, *region);
        wear(combined);
    }
}
