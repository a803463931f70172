#pragma once

#include "media/AMediaLoader.h"
#include "ui/LoadingBar.h"

#include <QImage>

/// Holds the picture that content names by a URL. `ImageDownloaderView` shows it.
class ImageDownloader : public AMediaLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowCache MEMBER allowCache)
    Q_PROPERTY(bool keepOriginalSize MEMBER keepOriginalSize)
    Q_PROPERTY(LoadingBar* loadingBar MEMBER loadingBar)
    Q_PROPERTY(QQuickItem* fullscreenImage MEMBER fullscreenImage)
    Q_PROPERTY(QImage currentSprite READ CurrentSprite NOTIFY currentSpriteChanged)
    Q_PROPERTY(double aspectRatio READ AspectRatio NOTIFY currentSpriteChanged)

public:
    using Callback = std::function<void()>;
    using AMediaLoader::AMediaLoader;

    /// Drops the picture and downloads this one; an empty URL changes nothing. A cached picture shows at once
    /// and is downloaded again all the same. `onDownloaded` runs each time a picture of this call is shown.
    void SetImage(const QString& url, Callback onDownloaded);
    Q_INVOKABLE void SetImage(const QString& url) { SetImage(url, {}); }
    /// Shows a picture that the caller has, in place of any download.
    void SetImage(const QImage& sprite, const Callback& onLoaded = {});
    /// Frees the picture, and drops its download.
    Q_INVOKABLE void RemoveImage();
    Q_INVOKABLE void ClearCache() { m_cache.clear(); }

    QImage CurrentSprite() const { return m_sprite; }
    /// Width over height of the last picture shown.
    double AspectRatio() const { return m_aspectRatio; }

    /// Keeps the first picture of every URL until `ClearCache`.
    bool allowCache = false;
    /// For a caller who works on the pixels. Otherwise a picture is no larger than the screen.
    bool keepOriginalSize = false;
    QPointer<LoadingBar> loadingBar;
    /// Shown while the downloader is active.
    QPointer<QQuickItem> fullscreenImage;

signals:
    void currentSpriteChanged();

protected:
    void FollowURL() override { URL().isEmpty() ? RemoveImage() : SetImage(URL()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Download(QString url, Callback onDownloaded);
    void Show(const QImage& sprite, const Callback& onShown);

    QImage m_sprite;
    QHash<QString, QImage> m_cache;
    double m_aspectRatio = 1;
};
