/*
 * Turns pictures into text and back: JPEG, then LZF, then Base64, undone in reverse order with an
 * error from the first step that fails. JPEG loses detail and transparency, so a round trip does
 * not return identical pixels.
 */
#include "foundation/ImageUtility.h"

#include <QBuffer>

#include <cerrno>

extern "C" {
#include <liblzf/lzf.h>
}

namespace {

constexpr int jpegQuality = 75;
/// Three bytes of LZF stand for at most 264.
constexpr qsizetype greatestExpansion = 88;

Error Unreadable(const QString& reason)
{
    return {"The image string " + reason, Error::Kind::DataProcessing};
}

QByteArray Compress(const QByteArray& plain)
{
    QByteArray packed(plain.size() * 2, 0);
    packed.truncate(lzf_compress(plain.constData(), plain.size(), packed.data(), packed.size()));
    return packed;
}

/// The stream does not record its length, so the buffer grows until it fits.
Result<QByteArray> Decompress(const QByteArray& packed)
{
    // The sizes tried are 2, 4 and so on up to 128 times the input, which covers the greatest
    // expansion of 88. Empty input skips the loop and ends as an error.
    for (qsizetype size = packed.size() * 2; size < packed.size() * greatestExpansion * 2; size *= 2) {
        QByteArray plain(size, 0);
        // The library sets errno only on failure, so an old value must be cleared first. Just
        // E2BIG, a buffer too small, is worth another try.
        errno = 0;
        if (const auto length = lzf_decompress(packed.constData(), packed.size(), plain.data(), size))
            return plain.left(length);
        if (errno != E2BIG)
            break;
    }
    return Unreadable("is not an LZF stream");
}

} // namespace

QString ImageUtility::Texture2DToBytesString(const QImage& texture)
{
    QBuffer jpeg;
    texture.save(&jpeg, "JPEG", jpegQuality);
    return QString::fromLatin1(Compress(jpeg.data()).toBase64());
}

Result<QImage> ImageUtility::BytesStringToTexture2D(const QString& bytesString)
{
    const auto packed =
        QByteArray::fromBase64Encoding(bytesString.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!packed)
        return Unreadable("is not Base64");
    const auto jpeg = Decompress(*packed);
    if (!jpeg)
        return jpeg.error();
    const QImage picture = QImage::fromData(*jpeg, "JPEG");
    if (picture.isNull())
        return Unreadable("holds no JPEG picture");
    return picture;
}

QImage ImageUtility::Texture2DToSprite(const QImage& texture)
{
    // Transparency is kept only where the picture has an alpha channel.
    return texture.convertedTo(texture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

Result<QImage> ImageUtility::BytesStringToSprite(const QString& bytesString)
{
    const auto texture = BytesStringToTexture2D(bytesString);
    if (!texture)
        return texture;
    return Texture2DToSprite(*texture);
}

bool ImageUtility::IsImageFileURL(const QString& url)
{
    return url.endsWith(".png") || url.endsWith(".jpg") || url.endsWith(".jpeg");
}
