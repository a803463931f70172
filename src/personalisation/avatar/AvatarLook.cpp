#include "personalisation/avatar/AvatarLook.h"

#include "platform/Resources.h"
#include "platform/skeleton/SkeletonMaterial.h"

#include <QPainter>

using namespace Personalization;

namespace {

constexpr QChar separator = u'_';
constexpr int portraitSide = 256;
constexpr QColor portraitGround(0xC9, 0xEB, 0xFF);

QRectF AreaOf(const QString& focus)
{
    static const QHash<QString, QRectF> areas{
        {"head", {-190, 0, 380, 380}},   {"face", {-145, 55, 290, 290}}, {"chest", {-115, 266, 230, 230}},
        {"legs", {-115, 376, 230, 230}}, {"feet", {-88, 436, 176, 176}},
    };
    return areas.value(focus, areas["head"]);
}

} // namespace

QString AvatarLook::KeyOf(const Catalogue& types)
{
    QStringList keys;
    for (const Type& type : types)
        keys.append(type.getSelectedChoices().value(0).key);
    return keys.join(separator);
}

std::shared_ptr<const SkeletonTexture> AvatarLook::Compose(const Catalogue& types, const QString& key)
{
    const QStringList keys = key.split(separator);
    QStringList layers{Resources::Find("img/avatar/body")};
    SkeletonTexture::Palette palette;
    for (qsizetype i = 0; i < types.size(); ++i) {
        const auto* choice = types[i].Find(keys.value(i));
        if (!choice)
            continue;
        if (!choice->picture.isEmpty())
            layers.append(Resources::Find("img/" + choice->picture));
        palette.insert(choice->palette);
    }
    return std::make_shared<const SkeletonTexture>(layers, palette);
}

void AvatarLook::Wear(const Catalogue& types)
{
    auto& material = SkeletonMaterial::Shared();
    if (const QString key = KeyOf(types); key != material.Key())
        material.SetMainTexture(key, Compose(types, key));
}

QImage AvatarLook::Photograph(const SkeletonTexture& texture, int sexe, const QString& focus, int side)
{
    Skeleton skeleton(SkeletonData::Load("skeletons/avatar"));
    if (const auto* pose = skeleton.Data().FindAnimation(sexe == girlSexe ? "girl" : "boy"))
        skeleton.Pose(*pose, 0);
    return texture.Photograph(skeleton, AreaOf(focus), {side, side});
}

QImage AvatarLook::Portrait(const SkeletonTexture& texture, int sexe)
{
    QImage portrait(portraitSide, portraitSide, QImage::Format_RGB32);
    portrait.fill(portraitGround);
    QPainter(&portrait).drawImage(0, 0, Photograph(texture, sexe, "head", portraitSide));
    return portrait;
}
