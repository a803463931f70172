#pragma once

#include "platform/Platform.h"

/// Where the video services are. The deployment sets these before the first video; every request reads them
/// anew.
struct VideoSettings {
    static VideoSettings& Get() { return Platform::Get().Service<VideoSettings>(); }

    Result<> CheckServer() const
    {
        if (serverUrl.isEmpty())
            return Error{"A video-site link needs a deployment with a video server"};
        return {};
    }

    /// The resolution server: scheme, host and port, without a trailing slash.
    QString serverUrl;
    /// Matches the video site's domain label, in its main form and in that of its short links.
    QString videoSiteNamePattern = "youtu(be)?";
    /// A link to this host must itself match the site's name.
    QString videoSiteEmbedHost = "www.youtube.com";
    /// Reached over HTTPS, unless it is written with a scheme of its own.
    QString videoSiteThumbnailHost = "img.youtube.com";
    /// The public directory of Invidious instances.
    QString instanceDirectoryUrl = "https://api.invidious.io";
};
