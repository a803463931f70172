#pragma once

#include <QList>
#include <QString>

#include <optional>

// The server's answers. `Fields` pairs each member with its JSON key, for reading and for the schema alike.

struct YoutubeVideoFormat {
    QString FormatId;
    QString Url;
    QString Extension;
    std::optional<int> Width;
    std::optional<int> Height;
    std::optional<double> Fps;
    QString VideoCodec;
    QString AudioCodec;

    void Fields(auto field)
    {
        field("format_id", FormatId);
        field("url", Url);
        field("ext", Extension);
        field("width", Width);
        field("height", Height);
        field("fps", Fps);
        field("vcodec", VideoCodec);
        field("acodec", AudioCodec);
    }
};

struct YoutubeVideoMetaData {
    QString Id;
    QString Title;
    /// The media itself.
    QString Url;
    QString Extension;
    QList<YoutubeVideoFormat> requestedFormats;
    QList<YoutubeVideoFormat> Formats;
    QString FileName;

    void Fields(auto field)
    {
        field("id", Id);
        field("title", Title);
        field("url", Url);
        field("ext", Extension);
        field("requested_formats", requestedFormats);
        field("formats", Formats);
        field("_filename", FileName);
    }
};

struct YoutubePlaylistFlatEntry {
    QString Title;
    QString Url;

    void Fields(auto field)
    {
        field("title", Title);
        field("url", Url);
    }
};

/// A playlist whose entries are not resolved: the answer to the `FlatPlaylist` options.
struct YoutubePlaylistFlatMetadata {
    QString Title;
    QList<YoutubePlaylistFlatEntry> Entries;

    void Fields(auto field)
    {
        field("title", Title);
        field("entries", Entries);
    }
};
