#pragma once

#include "platform/Http.h"
#include "video_resolution/YoutubeRecords.h"

namespace YoutubeDownloader {

/// Writes the media to the file, which appears only once it is whole.
inline Task<> DownloadAsync(YoutubeVideoMetaData video, QString filePath)
{
    const auto response = co_await Http::Send({.url = video.Url, .saveTo = filePath});
    if (!response)
        co_return response.error();
    co_return {};
}

} // namespace YoutubeDownloader
