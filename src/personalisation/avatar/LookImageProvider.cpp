/*
 * Packs a focus, a gender and a look's key into an image address, and composes the picture when
 * QML requests it. Url and requestImage must agree on the order of these parts.
 */
#include "personalisation/avatar/LookImageProvider.h"

#include "personalisation/avatar/AvatarLook.h"

namespace {
const QString providerName = "look";
constexpr int smallestSide = 64;
} // namespace

LookImageProvider::LookImageProvider(Personalization::Catalogue types)
    : QQuickImageProvider(Image), m_types(std::move(types))
{
}

void LookImageProvider::Install(QQmlEngine& engine, const Personalization::Catalogue& types)
{
    // The engine owns the provider once it is added. A later call keeps the first one, with its
    // catalogue.
    if (!engine.imageProvider(providerName))
        engine.addImageProvider(providerName, new LookImageProvider(types));
}

QUrl LookImageProvider::Url(const QString& focus, int sexe, const QString& key)
{
    return QStringList{"image:/", providerName, focus, QString::number(sexe), key}.join('/');
}

QImage LookImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split('/');
    // The longer side counts, with 64 as the least: 100 by 40 gives 100, and a request without a
    // size gives 64.
    const int side = std::max({smallestSide, requestedSize.width(), requestedSize.height()});
    *size = {side, side};
    return AvatarLook::Photograph(*AvatarLook::Compose(m_types, parts.value(2)), parts.value(1).toInt(),
                                  parts.value(0), side);
}
