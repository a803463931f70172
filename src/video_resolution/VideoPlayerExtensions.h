#pragma once

#include "platform/video/VideoPlayer.h"

namespace VideoPlayerExtensions {

/// Completes when the player has prepared its address, at once if it already has, and fails when it cannot.
/// Ends cancelled when the player is hidden or given another address. Cancelling it leaves the player
/// preparing.
Task<> PrepareAsync(VideoPlayer* videoPlayer);
/// Gives the player the address, unless it has it already, and waits as above.
Task<> PrepareAsync(VideoPlayer* videoPlayer, const QString& url);
/// Resolves the link, prepares the media and starts it. A failed resolution leaves the player as it was.
Task<> PlayYoutubeVideoAsync(QPointer<VideoPlayer> videoPlayer, QString youtubeUrl);

} // namespace VideoPlayerExtensions
