#pragma once

#include "platform/video/VideoPlayer.h"
#include "video_resolution/YoutubeDlOptions.h"
#include "video_resolution/YoutubeRecords.h"

/// Plays, or downloads, one link of the video site through the resolution server. It starts by itself when it
/// becomes active if its player is set to `playOnAwake`. Its tasks must not outlive it.
class VideoSitePlayer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer REQUIRED)
    Q_PROPERTY(QString youtubeUrl MEMBER youtubeUrl)
    Q_PROPERTY(bool is360Video MEMBER is360Video)
    Q_PROPERTY(Cli cli MEMBER cli)

public:
    enum class Cli { YoutubeDl, YtDlp };
    Q_ENUM(Cli)
    using Link = std::optional<QString>;
    using Options = std::optional<YoutubeDlOptions>;

    using Behaviour::Behaviour;

    /// The address of the media behind a link.
    static Task<QString> GetRawVideoUrlAsync(QString videoUrl, Options options = {});
    static Task<QString> GetRawVideoUrlAsync(QString videoUrl, YoutubeDlCli cli, Options options);
    /// A name that cannot lead out of the folder it is put in.
    static QString GetVideoFileName(const YoutubeVideoMetaData& video);
    static YoutubeDlCli GetCli(Cli cli);

    /// Without a link, these three take `youtubeUrl`.
    Task<> PrepareVideoAsync(Link videoUrl = {}, Options options = {});
    Task<> PlayVideoAsync(Link videoUrl = {}, Options options = {});
    /// Gives the path of the written file.
    Task<QString> DownloadVideoAsync(QString destinationFolder, Link videoUrl = {});

    QPointer<VideoPlayer> videoPlayer;
    /// Becomes the last link that was resolved for playing.
    QString youtubeUrl;
    bool is360Video = false;
    Cli cli = Cli::YtDlp;

protected:
    void OnEnable() override;
};
