/*
 * Small helpers that work on QML items through their geometry, properties and signal names, so
 * that they need no access to the private classes of the controls. They keep no state of their
 * own: the password helpers read and set the input's `echoMode`.
 */
#include "foundation/ItemExtensions.h"

#include "platform/Culture.h"

namespace {
enum EchoMode { Normal = 0, Password = 2 }; // Those of QML's TextInput, whose class is private.
}

void ButtonExtensions::Click(QObject* button)
{
    QMetaObject::invokeMethod(button, "clicked");
}

QSizeF CanvasExtensions::SizeToParent(QQuickItem* picture, double padding)
{
    const QSizeF natural(picture->implicitWidth(), picture->implicitHeight());
    if (picture->parentItem() && !natural.isEmpty()) {
        // Turns either way count: 270 % 180 is 90, and `abs` covers -90. The room's sides are then
        // swapped, because the size is set before rotation.
        const bool turned = std::abs(int(Culture::Round(picture->rotation()))) % 180 == 90;
        const QSizeF room = picture->parentItem()->size() * (1 - padding);
        picture->setSize(natural.scaled(turned ? room.transposed() : room, Qt::KeepAspectRatio));
    }
    return picture->size();
}

int RendererExtensions::CountCornersVisibleFrom(const QQuickItem* item, const QQuickItem* screen)
{
    const QRectF box(QPointF(), item->size());
    const std::array corners{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    return int(std::ranges::count_if(corners, [&](QPointF corner) {
        const QPointF at = item->mapToItem(screen, corner);
        // With y growing downwards, a corner at y = 0 is outside and one at y = height inside.
        return at.x() >= 0 && at.x() < screen->width() && at.y() > 0 && at.y() <= screen->height();
    }));
}

bool RendererExtensions::IsVisibleFrom(const QQuickItem* item, const QQuickItem* screen)
{
    return CountCornersVisibleFrom(item, screen) > 0;
}

void TextInputExtensions::SetPasswordChar(QObject* input)
{
    input->setProperty("passwordCharacter", QString(u'•'));
}

bool TextInputExtensions::IsMasked(const QObject* input)
{
    return input->property("echoMode").toInt() == Password;
}

void TextInputExtensions::PreviewPassword(QObject* input)
{
    // A masked input gives `preview` = true and so becomes `Normal`; a shown one becomes
    // `Password`.
    PreviewPassword(input, IsMasked(input));
}

void TextInputExtensions::PreviewPassword(QObject* input, bool preview)
{
    input->setProperty("echoMode", int(preview ? Normal : Password));
}
