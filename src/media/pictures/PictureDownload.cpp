/*
 * Fetches the bytes, then decodes them in the background with a limit on the longer side. A failed
 * request and unreadable data both reach the caller as an error.
 */
#include "media/pictures/PictureDownload.h"

#include "foundation/ImageUtility.h"
#include "platform/Background.h"
#include "platform/Http.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace {

/// The screen's longer side in pixels, which holds whichever way the device or the picture is turned.
int ScreenSide()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The screen's size is in device-independent pixels: 400 by 800 at a ratio of 3 gives 2400.
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    return std::max(pixels.width(), pixels.height());
}

Result<QImage> Decode(QByteArray data, int longestSide)
{
    QBuffer bytes(&data);
    QImageReader reader(&bytes);
    reader.setAutoTransform(true);
    // With a limit of 2400, 4000 by 3000 becomes 2400 by 1800. A 10000 by 2 strip would round to a
    // height of 0, hence the minimum of 1. If the size cannot be told beforehand, it is invalid
    // and nothing is shrunk.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));

    const QImage picture = reader.read();
    if (picture.isNull())
        return Error{"Cannot decode the picture: " + reader.errorString(), Error::Kind::DataProcessing};
    return ImageUtility::Texture2DToSprite(picture);
}

} // namespace

Task<QImage> DownloadPicture(QString url, PictureSize size)
{
    const auto response = co_await Http::Get(url);
    if (!response)
        co_return response.error();
    // Worked out before the background job, as the screen belongs to the GUI thread.
    const int longestSide = size == PictureSize::Original ? std::numeric_limits<int>::max() : ScreenSide();
    co_return co_await RunInBackground<QImage>(
        [data = response->body, longestSide] { return Decode(data, longestSide); });
}
