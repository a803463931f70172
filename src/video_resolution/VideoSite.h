#pragma once

#include "platform/Result.h"

/// The links of the public video-sharing site.
///
/// An id comes from content, so it is escaped wherever it joins an address. That leaves a real id as it is.
namespace VideoSite {

bool IsYoutubeVideo(const QString& url);
/// The link's "v" parameter, or else the last segment of its path. A link without a scheme is read as a web
/// address; one that is no address fails.
Result<QString> GetYoutubeVideoID(const QString& link);

QString EmbedLink(const QString& id);
QString LargeThumbnail(const QString& id);
QString FallbackThumbnail(const QString& id);
/// The resolution server's address that a player can play as it comes.
QString DirectStream(const QString& id);

} // namespace VideoSite
