#pragma once

#include "platform/Task.h"

/// Invidious is an independent front end of the video site, run as many public instances.
namespace InvidiousApi {

/// The base address of the directory's best instance. It is asked for once, then remembered.
Task<QString> GetDefaultInstanceAsync();
/// `itag` is the site's format code. With `useProxy` the instance relays the stream itself.
QString GetVideoUrl(const QString& videoId, const QString& instance, const QString& itag, bool useProxy);

} // namespace InvidiousApi
