#pragma once

#include "video_resolution/WebRequest.h"
#include "video_resolution/YoutubeDlOptions.h"

/// A back end that resolves a link of the video site.
class IYoutubeDl
{
public:
    virtual ~IYoutubeDl() = default;

    /// `schema` lists the keys wanted in the answer.
    template <class T>
    Task<T> GetVideoMetaDataAsync(const QString& youtubeUrl, const YoutubeDlOptions& options,
                                  const QStringList& schema, const YoutubeDlCli& cli)
    {
        return WebRequest::AsRecord<T>(Resolve(youtubeUrl, options, schema, cli));
    }

protected:
    virtual Task<QJsonValue> Resolve(const QString& youtubeUrl, const YoutubeDlOptions& options,
                                     const QStringList& schema, const YoutubeDlCli& cli) = 0;
};
