/*
 * Resolves a video-site link to its media address through YoutubeDl, then either prepares and
 * plays it or saves it to a file. Playing goes from PlayVideoAsync through PrepareVideoAsync to
 * GetRawVideoUrlAsync, and an error at one step is passed up unchanged. Downloading asks for more
 * keys, because it also has to name the file.
 */
#include "video_resolution/VideoSitePlayer.h"

#include "foundation/TaskExtensions.h"
#include "video_resolution/VideoPlayerExtensions.h"
#include "video_resolution/YoutubeDl.h"
#include "video_resolution/YoutubeDownloader.h"

#include <QDir>

Task<QString> VideoSitePlayer::GetRawVideoUrlAsync(QString videoUrl, Options options)
{
    return GetRawVideoUrlAsync(std::move(videoUrl), YoutubeDlCli::YtDlp(), std::move(options));
}

Task<QString> VideoSitePlayer::GetRawVideoUrlAsync(QString videoUrl, YoutubeDlCli cli, Options options)
{
    // Asks for the url key alone, since nothing else of the record is read here.
    const auto video = co_await YoutubeDl::GetVideoMetaDataAsync<YoutubeVideoMetaData>(
        videoUrl, options.value_or(YoutubeDlOptions::Default), QStringList{"url"}, cli);
    if (!video)
        co_return video.error();
    co_return video->Url;
}

QString VideoSitePlayer::GetVideoFileName(const YoutubeVideoMetaData& video)
{
    // A blank file name falls back to title and extension, so "AC/DC" with "mp4" gives "AC_DC.mp4"
    // once slashes are replaced.
    QString name = video.FileName.trimmed().isEmpty() ? video.Title + '.' + video.Extension : video.FileName;
    // These two names hold no slash, so the replacement below would let them through as directory
    // references.
    if (name == "." || name == "..")
        name.fill('_');
    return name.replace('/', '_').replace(QChar::Null, '_');
}

YoutubeDlCli VideoSitePlayer::GetCli(Cli cli)
{
    switch (cli) {
    case Cli::YoutubeDl:
        return YoutubeDlCli::YoutubeDl();
    case Cli::YtDlp:
        return YoutubeDlCli::YtDlp();
    }
    // Reached just for a value outside the enum, such as a number cast to it.
    throw std::out_of_range("value of cli not supported");
}

Task<> VideoSitePlayer::PrepareVideoAsync(Link videoUrl, Options options)
{
    const QString link = videoUrl.value_or(youtubeUrl);
    const auto& preset = is360Video ? YoutubeDlOptions::Three60 : YoutubeDlOptions::Default;
    const auto media = co_await GetRawVideoUrlAsync(link, GetCli(cli), options.value_or(preset));
    if (!media)
        co_return media.error();
    // Stored after the resolution succeeds, so a link that fails to resolve leaves the previous
    // one in place; a failed preparation does not undo it.
    youtubeUrl = link;
    co_return co_await VideoPlayerExtensions::PrepareAsync(videoPlayer, *media);
}

Task<> VideoSitePlayer::PlayVideoAsync(Link videoUrl, Options options)
{
    const auto prepared = co_await PrepareVideoAsync(videoUrl, options);
    if (prepared)
        videoPlayer->Play();
    co_return prepared;
}

Task<QString> VideoSitePlayer::DownloadVideoAsync(QString destinationFolder, Link videoUrl)
{
    const auto video = co_await YoutubeDl::GetVideoMetaDataAsync<YoutubeVideoMetaData>(
        videoUrl.value_or(youtubeUrl), YoutubeDlOptions::Default,
        QStringList{"title", "_filename", "ext", "url"}, GetCli(cli));
    if (!video)
        co_return video.error();

    QString path = GetVideoFileName(*video);
    if (!destinationFolder.isEmpty()) {
        QDir().mkpath(destinationFolder);
        path.prepend(QDir::cleanPath(destinationFolder) + '/');
    }
    if (const auto written = co_await YoutubeDownloader::DownloadAsync(*video, path); !written)
        co_return written.error();
    co_return path;
}

void VideoSitePlayer::OnEnable()
{
    if (videoPlayer->playOnAwake)
        StartCoroutine(TaskExtensions::Observe(PlayVideoAsync()));
}
