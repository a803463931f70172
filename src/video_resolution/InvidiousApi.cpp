/*
 * Finds an Invidious instance through the public directory and builds stream addresses on it. The
 * first successful lookup stores its answer in a platform service, so later calls return without a
 * request; a failed lookup stores nothing, so the next call asks again.
 */
#include "video_resolution/InvidiousApi.h"

#include "platform/Http.h"
#include "video_resolution/VideoSettings.h"
#include "video_resolution/WebRequest.h"

namespace {
struct DefaultInstance {
    QString url;
};
} // namespace

Task<QString> InvidiousApi::GetDefaultInstanceAsync()
{
    auto& remembered = Platform::Get().Service<DefaultInstance>().url;
    if (!remembered.isEmpty())
        co_return QString(remembered);

    const auto directory = co_await WebRequest::GetJsonAsync(VideoSettings::Get().instanceDirectoryUrl +
                                                             "/instances.json?sort_by=type,health");
    if (!directory)
        co_return directory.error();
    // Each entry is a pair: a name and its details.
    const QString first = (*directory)[0][1]["uri"].toString();
    // A missing entry or key, or a uri that is not text, reads as an empty string, so the answer
    // "[]" ends here too.
    if (first.isEmpty())
        co_return Error{"The directory lists no instance", Error::Kind::DataProcessing};
    remembered = first;
    co_return first;
}

QString InvidiousApi::GetVideoUrl(const QString& videoId, const QString& instance, const QString& itag,
                                  bool useProxy)
{
    return instance + "/latest_version?id=" + Http::EscapeQueryValue(videoId) + "&itag=" + itag +
           (useProxy ? "&local=true" : "");
}
