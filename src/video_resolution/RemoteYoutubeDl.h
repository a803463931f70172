#pragma once

#include "video_resolution/IYoutubeDl.h"

/// The back end that asks the video resolution server.
class RemoteYoutubeDl : public IYoutubeDl
{
public:
    /// The link goes out unescaped, as the server expects, except where it would tamper with the request.
    static QString BuildRequestUrl(const QString& youtubeUrl, const YoutubeDlOptions& options,
                                   const QStringList& schema, const YoutubeDlCli& cli);

protected:
    Task<QJsonValue> Resolve(const QString& youtubeUrl, const YoutubeDlOptions& options,
                             const QStringList& schema, const YoutubeDlCli& cli) override;
};
