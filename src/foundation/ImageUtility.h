#pragma once

#include "platform/Result.h"

#include <QImage>

/// The image string, in which a profile picture lives inside a document: Base64 of raw LZF of a JPEG.
namespace ImageUtility {

QString Texture2DToBytesString(const QImage& texture);
Result<QImage> BytesStringToTexture2D(const QString& bytesString);

/// The picture in the form that the screen draws without converting it.
QImage Texture2DToSprite(const QImage& texture);
Result<QImage> BytesStringToSprite(const QString& bytesString);

bool IsImageFileURL(const QString& url);

} // namespace ImageUtility
