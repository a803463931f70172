/*
 * Holds one pose of shared skeleton data and turns it into drawable parts. The setup pose is the
 * base, and animations write over the bones and slots that they have keys for. Parts then chains
 * the bones from parent to child and looks up each slot's attachment in the skins.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data))
{
    SetToSetupPose();
}

std::optional<QString> Skeleton::GetAttachment(const QString& slot, const QString& attachment) const
{
    if (auto region = m_skin.GetAttachment(slot, attachment))
        return region;
    const Skin* fallback = m_data->FindSkin(QStringLiteral("default"));
    return fallback ? fallback->GetAttachment(slot, attachment) : std::nullopt;
}

void Skeleton::SetToSetupPose()
{
    m_bones.fill({}, m_data->bones.size());
    SetSlotsToSetupPose();
}

void Skeleton::SetSlotsToSetupPose()
{
    m_attachments.clear();
    for (const auto& slot : m_data->drawOrder)
        m_attachments.append(slot.attachment);
}

void Skeleton::Pose(const SkeletalAnimation& animation, double time)
{
    for (const auto& timeline : animation.boneTimelines)
        m_bones[timeline.bone].*timeline.channel = timeline.ValueAt(time);
    for (const auto& timeline : animation.slotTimelines) {
        // The last key at or before the time holds: with keys at 0 and 0.5, a time of 0.4 takes
        // the one at 0. Before the first key the slot stays as it was.
        if (const auto next = timeline.keys.upperBound(time); next != timeline.keys.begin())
            m_attachments[timeline.slot] = *std::prev(next);
    }
}

void Skeleton::MixWith(const Skeleton& other, double weight)
{
    for (qsizetype i = 0; i < m_bones.size(); ++i) {
        // Attachments are left out, as names cannot be blended: they switch at once.
        for (const auto channel :
             {&BonePose::x, &BonePose::y, &BonePose::rotate, &BonePose::scaleX, &BonePose::scaleY})
            m_bones[i].*channel = std::lerp(m_bones[i].*channel, other.m_bones[i].*channel, weight);
    }
}

QList<Skeleton::Part> Skeleton::Parts() const
{
    QList<QTransform> world;
    for (qsizetype i = 0; i < m_bones.size(); ++i) {
        const auto& bone = m_data->bones[i];
        const BonePose& pose = m_bones[i];
        // Parents stand before their children in the list, so the parent's transform is already
        // there.
        QTransform transform = bone.parent < 0 ? QTransform() : world[bone.parent];
        // The last call acts on a point first: the pivot goes to the origin, the bone is scaled
        // and turned about it, then moved back with the pose's offset.
        transform.translate(bone.pivot.x() + pose.x, bone.pivot.y() + pose.y)
            .rotate(pose.rotate)
            .scale(pose.scaleX, pose.scaleY)
            .translate(-bone.pivot.x(), -bone.pivot.y());
        world.append(transform);
    }

    QList<Part> parts;
    for (qsizetype i = 0; i < m_attachments.size(); ++i) {
        const auto& slot = m_data->drawOrder[i];
        if (const auto region = GetAttachment(slot.name, m_attachments[i]))
            parts.append({*region, QTransform(world[slot.bone]).scale(slot.mirrored ? -1 : 1, 1)});
    }
    return parts;
}
