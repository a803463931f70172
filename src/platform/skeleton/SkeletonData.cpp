/*
 * Reads a skeleton's JSON into bones, slots, skins and animations, and keeps each loaded skeleton
 * by name. Names of bones and slots become list indexes on the way, so bones are read before
 * slots, and both before the animations. Reject throws from any depth, Parse turns that into an
 * error, and Load logs it and goes on with an empty skeleton.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace {

// Ends the recursion when animations include each other in a circle, which is then rejected.
constexpr int maxIncludeDepth = 8;

[[noreturn]] void Reject(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

template <typename Named>
qsizetype IndexOf(const QList<Named>& list, const QString& name)
{
    // The first match wins if a name occurs twice.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        Reject("no bone or slot is named " + name);
    return found - list.begin();
}

// A pointer to the member lets Pose write the field directly, with no name to look up in each
// frame.
double BonePose::* ChannelNamed(const QString& name)
{
    static const QHash<QString, double BonePose::*> channels{
        {"x", &BonePose::x},           {"y", &BonePose::y},           {"rotate", &BonePose::rotate},
        {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
    };
    if (!channels.contains(name))
        Reject("no channel is named " + name);
    return channels[name];
}

// Each key is a pair of time and value, such as [0.5, 30]. The map sorts them by time, and a later
// key at the same time replaces the earlier one. The duration only grows here, so it ends as the
// latest key of all the animation's timelines. An empty timeline is rejected because ValueAt needs
// at least one key.
template <typename Value>
QMap<double, Value> ReadKeys(const QJsonValue& list, double& duration)
{
    QMap<double, Value> keys;
    for (const QJsonValue key : list.toArray())
        keys.insert(key[0].toDouble(), key[1].toVariant().value<Value>());
    if (keys.isEmpty())
        Reject("a timeline has no key");
    duration = std::max(duration, keys.lastKey());
    return keys;
}

/// Included timelines come first, so that an animation's own keys win.
void AddTimelines(SkeletalAnimation& animation, const QString& name, const QJsonObject& all,
                  const SkeletonData& data, int depth = 0)
{
    if (!all.contains(name) || depth > maxIncludeDepth)
        Reject("cannot include the animation " + name);
    const QJsonValue source = all[name];
    // Pose goes through the timelines in list order, so a later one for the same bone and channel
    // overwrites the earlier. Included keys count towards the duration too.
    for (const QJsonValue included : source["include"].toArray())
        AddTimelines(animation, included.toString(), all, data, depth + 1);

    const QJsonObject bones = source["bones"].toObject();
    for (const QString& bone : bones.keys()) {
        const QJsonObject channels = bones[bone].toObject();
        for (const QString& channel : channels.keys())
            animation.boneTimelines.append({IndexOf(data.bones, bone), ChannelNamed(channel),
                                            ReadKeys<double>(channels[channel], animation.duration)});
    }
    const QJsonObject switched = source["slots"].toObject();
    for (const QString& slot : switched.keys())
        animation.slotTimelines.append(
            {IndexOf(data.drawOrder, slot), ReadKeys<QString>(switched[slot], animation.duration)});
}

Skin ReadSkin(const QString& name, const QJsonObject& source)
{
    Skin skin{name};
    for (const QString& slot : source.keys()) {
        const QJsonObject regions = source[slot].toObject();
        for (const QString& attachment : regions.keys())
            skin.SetAttachment(slot, attachment, regions[attachment].toString());
    }
    return skin;
}

SkeletonData Read(const QJsonDocument& file)
{
    SkeletonData data;
    const QJsonValue box = file["bounds"];
    data.bounds = {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()};
    // Missing numbers read as 0, so text that is no JSON at all is also rejected here, as is the
    // empty text that Load passes on when it finds no resource.
    if (data.bounds.isEmpty())
        Reject("it has no bounds");

    for (const QJsonValue bone : file["bones"].toArray()) {
        const QString parent = bone["parent"].toString();
        // The list holds only the bones read so far, so a parent must stand above its children in
        // the file. Skeleton::Parts relies on that order. A bone without a parent gets -1.
        data.bones.append({bone["name"].toString(),
                           parent.isEmpty() ? -1 : IndexOf(data.bones, parent),
                           {bone["pivot"][0].toDouble(), bone["pivot"][1].toDouble()}});
    }
    for (const QJsonValue slot : file["slots"].toArray())
        data.drawOrder.append({slot["name"].toString(), IndexOf(data.bones, slot["bone"].toString()),
                               slot["attachment"].toString(), slot["mirrored"].toBool()});

    const QJsonObject skins = file["skins"].toObject();
    for (const QString& name : skins.keys())
        data.skins.insert(name, ReadSkin(name, skins[name].toObject()));

    const QJsonObject animations = file["animations"].toObject();
    for (const QString& name : animations.keys()) {
        SkeletalAnimation& animation = data.animations[name];
        animation.name = name;
        AddTimelines(animation, name, animations, data);
    }
    return data;
}

// Gives a pointer into the table, or null if the name is absent. It holds only until the table
// changes.
template <typename Value>
const Value* Find(const QHash<QString, Value>& table, const QString& name)
{
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &*found;
}

} // namespace

void Skin::SetAttachment(const QString& slot, const QString& attachment, const QString& region)
{
    attachments[slot][attachment] = region;
}

std::optional<QString> Skin::GetAttachment(const QString& slot, const QString& attachment) const
{
    const auto* regions = Find(attachments, slot);
    const QString* region = regions ? Find(*regions, attachment) : nullptr;
    return region ? std::optional(*region) : std::nullopt;
}

// Outside the keys the first or last value holds. Between two keys the value eases in and out:
// from 0 at time 0 to 10 at time 1, a time of 0.25 gives a weight of 0.0625 * 2.5 = 0.15625, and
// so 1.5625.
double SkeletalAnimation::BoneTimeline::ValueAt(double time) const
{
    const auto next = keys.upperBound(time);
    if (next == keys.begin())
        return keys.first();
    if (next == keys.end())
        return keys.last();
    const auto previous = std::prev(next);
    const double t = (time - previous.key()) / (next.key() - previous.key());
    return std::lerp(*previous, *next, t * t * (3 - 2 * t));
}

Result<SkeletonData> SkeletonData::Parse(const QByteArray& json)
{
    try {
        return Read(QJsonDocument::fromJson(json));
    } catch (const std::runtime_error& error) {
        return Error{error.what()};
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const QString& name)
{
    static QHash<QString, std::shared_ptr<const SkeletonData>> loaded;
    // A skeleton that could not be read is kept as well, so it is logged once and not tried again.
    // Callers that give the same name share one object.
    if (!loaded.contains(name)) {
        const auto data = Parse(Resources::LoadText(name).value_or("").toUtf8());
        if (!data)
            qCWarning(logPlatform) << "Cannot read the skeleton" << name << data.error();
        loaded.insert(name, std::make_shared<const SkeletonData>(data.value_or({})));
    }
    return loaded[name];
}

const SkeletalAnimation* SkeletonData::FindAnimation(const QString& name) const
{
    return Find(animations, name);
}

const Skin* SkeletonData::FindSkin(const QString& name) const
{
    return Find(skins, name);
}
