#pragma once

#include <QString>

/// One medium of a news item of the list.
struct MediaData {
    enum class MediaType { Image = 0, Audio = 1, Video = 2 };

    MediaData() = default;
    /// "video" and "audio" name their kinds; any other kind, a document say, is shown as a picture.
    MediaData(const QString& kind, QString url)
        : mediaType(kind == "video"   ? MediaType::Video
                    : kind == "audio" ? MediaType::Audio
                                      : MediaType::Image),
          url(std::move(url))
    {
    }

    MediaType mediaType = MediaType::Image;
    QString url;

    friend bool operator==(const MediaData&, const MediaData&) = default;
};
