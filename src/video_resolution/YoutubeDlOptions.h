#pragma once

#include <QString>

#include <optional>

/// What the server's downloader is asked to do. A text that is present may still be empty.
struct YoutubeDlOptions {
    std::optional<QString> Format;
    std::optional<QString> UserAgent;
    /// Further command-line options, as one text.
    std::optional<QString> Custom;

    static const YoutubeDlOptions Default;
    static const YoutubeDlOptions Three60;
    static const YoutubeDlOptions FlatPlaylist;
};

inline const YoutubeDlOptions YoutubeDlOptions::Default{"best[ext=mp4]", std::nullopt, "--no-warnings"};
inline const YoutubeDlOptions YoutubeDlOptions::Three60{
    "bestvideo[height<=?1080][ext=mp4]", "", R"(--no-warnings --extractor-args "youtube:player-client=web")"};
inline const YoutubeDlOptions YoutubeDlOptions::FlatPlaylist{"best", std::nullopt,
                                                             "--flat-playlist --no-warnings"};

/// The command-line tool that the server runs.
struct YoutubeDlCli {
    QString Value;

    static YoutubeDlCli YoutubeDl() { return {"youtube-dl"}; }
    static YoutubeDlCli YtDlp() { return {"yt-dlp"}; }
    bool operator==(const YoutubeDlCli&) const = default;
};
