#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <QStringList>
#include <QTransform>

/// One posable copy of a skeleton: where its bones are and what its slots show.
class Skeleton
{
public:
    /// A region of the material, and where the pose puts it within the skeleton's bounds.
    struct Part {
        QString region;
        QTransform transform;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *m_data; }
    const Skin& CurrentSkin() const { return m_skin; }
    void SetSkin(Skin value) { m_skin = std::move(value); }
    /// Looks in the current skin first, then in the one named "default".
    std::optional<QString> GetAttachment(const QString& slot, const QString& attachment) const;

    /// An empty name shows nothing. It lasts until the slot is next posed.
    void SetAttachment(qsizetype slot, const QString& attachment) { m_attachments[slot] = attachment; }

    void SetToSetupPose();
    void SetSlotsToSetupPose();
    /// Moves what the animation has keys for, and leaves the rest.
    void Pose(const SkeletalAnimation& animation, double time);
    /// Moves the bones back towards another pose: 0 keeps this one, 1 gives the other.
    void MixWith(const Skeleton& other, double weight);

    /// What to draw, from back to front.
    QList<Part> Parts() const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    Skin m_skin;
    QList<BonePose> m_bones;
    QStringList m_attachments;
};
