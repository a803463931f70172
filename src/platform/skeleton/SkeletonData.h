#pragma once

#include "platform/Result.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

/// Which region of the material each attachment of each slot shows.
struct Skin {
    QString name;
    QHash<QString, QHash<QString, QString>> attachments = {}; ///< slot, then attachment name

    void SetAttachment(const QString& slot, const QString& attachment, const QString& region);
    std::optional<QString> GetAttachment(const QString& slot, const QString& attachment) const;
};

/// How far a bone is from its setup pose. Rotation is clockwise, in degrees, about the bone's pivot.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotate = 0;
    double scaleX = 1;
    double scaleY = 1;
};

/// Keyframes over time. Values ease from key to key and hold beyond the first and the last one.
struct SkeletalAnimation {
    struct BoneTimeline {
        qsizetype bone;
        double BonePose::* channel;
        QMap<double, double> keys;

        double ValueAt(double time) const;
    };
    struct SlotTimeline {
        qsizetype slot;
        QMap<double, QString> keys; ///< an empty name shows nothing
    };

    QString name;
    double duration = 0; ///< the time of the last key, in seconds
    QList<BoneTimeline> boneTimelines;
    QList<SlotTimeline> slotTimelines;
};

/// The read-only description of a skeleton; docs/avatar.md describes its file.
struct SkeletonData {
    struct Bone {
        QString name;
        qsizetype parent; ///< stands earlier in the list; -1 for a root
        QPointF pivot;
    };
    struct Slot {
        QString name;
        qsizetype bone;
        QString attachment;
        bool mirrored;
    };

    QRectF bounds;
    QList<Bone> bones;
    QList<Slot> drawOrder;
    QHash<QString, Skin> skins;
    QHash<QString, SkeletalAnimation> animations;

    static Result<SkeletonData> Parse(const QByteArray& json);
    /// Reads a packaged skeleton once, and shares it. One that cannot be read is logged and has no bones.
    static std::shared_ptr<const SkeletonData> Load(const QString& name);

    const SkeletalAnimation* FindAnimation(const QString& name) const;
    const Skin* FindSkin(const QString& name) const;
};
