#pragma once

#include "news/course/MediaData.h"

#include <QList>

/// One news item of the list. A default record stands for a slot that no game filled: it is not available.
struct ActualityData {
    ActualityData() = default;
    ActualityData(QString title, QString description, bool isAvailable, QString pdfURL, QString webURL,
                  QString coverURL, QList<MediaData> medias)
        : title(std::move(title)), description(std::move(description)), pdfURL(std::move(pdfURL)),
          coverURL(std::move(coverURL)), webURL(std::move(webURL)), isAvailable(isAvailable),
          medias(std::move(medias))
    {
    }

    QString title;
    QString description;
    QString pdfURL; ///< A download URL, or empty.
    QString coverURL;
    QString webURL;           ///< A document on the web, or empty.
    bool isAvailable = false; ///< Children see it.
    QList<MediaData> medias;

    friend bool operator==(const ActualityData&, const ActualityData&) = default;
};
