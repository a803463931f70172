/*
 * Holds one picture, which comes from a download, the cache or the caller, and passes through Show
 * in each case, so that views and callbacks hear of it in the same way.
 */
#include "media/pictures/ImageDownloader.h"

#include "media/OptionalLoadingBar.h"
#include "media/pictures/PictureDownload.h"

void ImageDownloader::SetImage(const QString& url, Callback onDownloaded)
{
    if (url.isEmpty())
        return;
    // Has to precede Request, because it abandons whatever request there is.
    RemoveImage();
    Request(Download(url, onDownloaded));
    // Shown after the request is made, so that a callback which asks for another picture replaces
    // this download and is not replaced by it.
    if (allowCache && m_cache.contains(url))
        Show(m_cache[url], onDownloaded);
}

void ImageDownloader::SetImage(const QImage& sprite, const Callback& onLoaded)
{
    Abandon();
    Show(sprite, onLoaded);
}

void ImageDownloader::RemoveImage()
{
    SetImage(QImage());
}

void ImageDownloader::OnEnable()
{
    AMediaLoader::OnEnable();
    if (fullscreenImage)
        fullscreenImage->setVisible(true);
}

void ImageDownloader::OnDisable()
{
    AMediaLoader::OnDisable();
    if (fullscreenImage)
        fullscreenImage->setVisible(false);
}

Routine ImageDownloader::Download(QString url, Callback onDownloaded)
{
    const OptionalLoadingBar bar(loadingBar);
    bar.SetValue(5);
    const auto picture =
        co_await DownloadPicture(url, keepOriginalSize ? PictureSize::Original : PictureSize::ForScreen);
    bar.SetValue(40);
    if (picture) {
        if (allowCache && !m_cache.contains(url))
            m_cache.insert(url, *picture);
        Show(*picture, onDownloaded);
    } else {
        // A cached picture that is already shown stays.
        Fail(picture.error().message);
    }
    bar.SetValue(100);
}

void ImageDownloader::Show(const QImage& sprite, const Callback& onShown)
{
    m_sprite = sprite;
    // A null picture has no height to divide by, so the last ratio stays.
    if (!sprite.isNull())
        m_aspectRatio = double(sprite.width()) / sprite.height();
    emit currentSpriteChanged();
    if (onShown)
        onShown();
}
