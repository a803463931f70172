/*
 * Turns a catalogue's selected items into a key, the key into a layered texture, and the texture
 * into pictures. Wear puts the texture on the shared material, and composes it only when the key
 * has changed. Compose reads a key by position, so it needs the same categories in the same order
 * as the KeyOf that made the key. Photograph poses a skeleton of its own, so taking a picture
 * leaves the avatars on screen as they are.
 */
#include "personalisation/avatar/AvatarLook.h"

#include "platform/Resources.h"
#include "platform/skeleton/SkeletonMaterial.h"

#include <QPainter>

using namespace Personalization;

namespace {

// No item's key may contain this character: Compose splits on it, and an extra part would shift
// the categories that follow.
constexpr QChar separator = u'_';
constexpr int portraitSide = 256;
constexpr QColor portraitGround(0xC9, 0xEB, 0xFF);

/// What a picture frames, and the slots that it shows; all of them when none is listed.
struct Focus {
    QRectF area;
    QStringList shown;
};

Focus FocusNamed(const QString& name)
{
    static const QStringList head{"hair_back", "head",    "cheeks", "eyes", "brows",
                                  "mouth",     "glasses", "hair",   "hat"};
    static const QStringList legs{"leg_left",      "leg_right", "trouser_left",
                                  "trouser_right", "shoe_left", "shoe_right"};
    // An area is given as x, y, width and height. Keep it square, as the pictures are.
    static const QHash<QString, Focus> focuses{
        {"head", {{-200, 5, 400, 400}, head}},
        {"face", {{-145, 60, 290, 290}, {"head", "cheeks", "eyes", "brows", "mouth", "glasses", "hair"}}},
        {"chest", {{-120, 275, 240, 240}, {"torso", "arm_left", "arm_right"}}},
        {"legs", {{-115, 405, 230, 230}, legs + QStringList{"hips"}}},
        {"feet", {{-88, 470, 176, 176}, {"shoe_left", "shoe_right"}}},
    };
    // Other names, "portrait" among them, get this area with no slots listed, which hides nothing.
    return focuses.value(name, {{-190, 0, 380, 380}});
}

} // namespace

QString AvatarLook::KeyOf(const Catalogue& types)
{
    QStringList keys;
    // A category with nothing selected still adds its part, so that the later ones stay in their
    // places.
    for (const Type& type : types)
        keys.append(type.getSelectedChoices().value(0).key);
    return keys.join(separator);
}

std::shared_ptr<const SkeletonTexture> AvatarLook::Compose(const Catalogue& types, const QString& key)
{
    const QStringList keys = key.split(separator);
    // The body comes first, then the items' pictures in the catalogue's order.
    QStringList layers{Resources::Find("img/avatar/body")};
    SkeletonTexture::Palette palette;
    for (qsizetype i = 0; i < types.size(); ++i) {
        // A key that is too short, or that names an unknown item, just skips the category, so a
        // texture is returned all the same.
        const auto* choice = types[i].Find(keys.value(i));
        if (!choice)
            continue;
        // An item without a picture adds no layer but still contributes its palette.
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
    // Only the first moment of the animation is used, as a still pose.
    if (const auto* pose = skeleton.Data().FindAnimation(sexe == girlSexe ? "girl" : "boy"))
        skeleton.Pose(*pose, 0);
    const auto [area, shown] = FocusNamed(focus);
    const auto& drawOrder = skeleton.Data().drawOrder;
    for (qsizetype slot = 0; slot < drawOrder.size(); ++slot) {
        // An empty attachment hides the slot without changing the draw order.
        if (!shown.isEmpty() && !shown.contains(drawOrder[slot].name))
            skeleton.SetAttachment(slot, {});
    }
    return texture.Photograph(skeleton, area, {side, side});
}

QImage AvatarLook::Portrait(const SkeletonTexture& texture, int sexe)
{
    QImage portrait(portraitSide, portraitSide, QImage::Format_RGB32);
    // A new QImage is uninitialised and this format has no transparency, so the ground must be
    // filled before the avatar is drawn on it.
    portrait.fill(portraitGround);
    QPainter(&portrait).drawImage(0, 0, Photograph(texture, sexe, "portrait", portraitSide));
    return portrait;
}
