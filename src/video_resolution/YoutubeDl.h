#pragma once

#include "video_resolution/RemoteYoutubeDl.h"
#include "video_resolution/VideoSettings.h"
#include "video_resolution/YoutubeRecords.h"

/// The front of the video resolution client. Nothing is cached, retried or logged: that is the caller's
/// affair.
namespace YoutubeDl {

inline QString& ServerUrl()
{
    return VideoSettings::Get().serverUrl;
}

/// The record's JSON keys, in the order of its fields.
template <class T>
QStringList GetJsonSchema()
{
    QStringList keys;
    T().Fields([&keys](const char* key, const auto&) { keys << key; });
    return keys;
}

template <class T>
Task<T> GetVideoMetaDataAsync(const QString& youtubeUrl, const YoutubeDlOptions& options,
                              const QStringList& schema, const YoutubeDlCli& cli = YoutubeDlCli::YtDlp())
{
    auto& backEnd = Platform::Get().Service<IYoutubeDl, RemoteYoutubeDl>();
    return backEnd.GetVideoMetaDataAsync<T>(youtubeUrl, options, schema, cli);
}

template <class T>
Task<T> GetVideoMetaDataAsync(const QString& youtubeUrl,
                              const YoutubeDlOptions& options = YoutubeDlOptions::Default,
                              const YoutubeDlCli& cli = YoutubeDlCli::YtDlp())
{
    return GetVideoMetaDataAsync<T>(youtubeUrl, options, GetJsonSchema<T>(), cli);
}

template <class T>
Task<T> GetVideoMetaDataAsync(const QString& youtubeUrl, const QStringList& schema)
{
    return GetVideoMetaDataAsync<T>(youtubeUrl, YoutubeDlOptions::Default, schema);
}

} // namespace YoutubeDl
