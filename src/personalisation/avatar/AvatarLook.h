#pragma once

#include "personalisation/shop/Catalogue.h"
#include "platform/skeleton/SkeletonTexture.h"

/// A look is named by a key: that of one item per category, in the catalogue's order, joined by "_".
/// Its texture is stacked from the items' layers, so every key has one.
namespace AvatarLook {

QString KeyOf(const Personalization::Catalogue& types);
std::shared_ptr<const SkeletonTexture> Compose(const Personalization::Catalogue& types, const QString& key);

/// Dresses every avatar in the selected items.
void Wear(const Personalization::Catalogue& types);

/// A square picture of the standing avatar. `focus` is "head", "face", "chest", "legs", "feet" or
/// "portrait".
QImage Photograph(const SkeletonTexture& texture, int sexe, const QString& focus, int side);
/// The head on a plain ground, as a profile picture.
QImage Portrait(const SkeletonTexture& texture, int sexe);

} // namespace AvatarLook
