#include "video_resolution/VideoSite.h"

#include "video_resolution/VideoSettings.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

QString Escaped(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString Thumbnail(const QString& id, const QString& file)
{
    const QString host = VideoSettings::Get().videoSiteThumbnailHost;
    return (host.contains("://") ? host : "https://" + host) + "/vi/" + Escaped(id) + '/' + file;
}

} // namespace

bool VideoSite::IsYoutubeVideo(const QString& url)
{
    const QRegularExpression link(R"(^(http(s?):\/\/)?(www\.)?(?:)" +
                                  VideoSettings::Get().videoSiteNamePattern +
                                  R"()\.([a-z])+\/(watch(.*?)(\?|\&)v=)?(.*?)(&(.)*)?$)");
    // Read as the browser reads a typed address: spaces around it dropped, the scheme and the host in any
    // case.
    return link.match(QUrl::fromUserInput(url.trimmed()).toString()).hasMatch();
}

Result<QString> VideoSite::GetYoutubeVideoID(const QString& link)
{
    // Read as the browser reads a typed address, so that "youtu.be/abc" is a web address as it is there.
    const QUrl address = QUrl::fromUserInput(link);
    if (!address.isValid() || address.isRelative())
        return Error{"The video link is not an absolute address: " + link};
    const QUrlQuery query(address);
    if (query.hasQueryItem("v"))
        return query.queryItemValue("v", QUrl::FullyDecoded);
    return address.path().section('/', -1, -1, QString::SectionSkipEmpty);
}

QString VideoSite::EmbedLink(const QString& id)
{
    return "https://" + VideoSettings::Get().videoSiteEmbedHost + "/embed/" + Escaped(id) + "?&autoplay=1";
}

QString VideoSite::LargeThumbnail(const QString& id)
{
    return Thumbnail(id, "maxresdefault.jpg");
}

QString VideoSite::FallbackThumbnail(const QString& id)
{
    return Thumbnail(id, "hqdefault.jpg");
}

QString VideoSite::DirectStream(const QString& id)
{
    return VideoSettings::Get().serverUrl + "/watch?v=" + Escaped(id) + "&cli=yt-dlp";
}
