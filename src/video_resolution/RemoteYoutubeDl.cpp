/*
 * Turns a link, downloader options, wanted keys and a tool name into one address of the resolution
 * server, and fetches the JSON answer. The link comes first in the query and keeps its own
 * characters, so Confined encodes just what could be read as one of the server's parameters. The
 * options are joined as command-line text and escaped as a whole.
 */
#include "video_resolution/RemoteYoutubeDl.h"

#include "video_resolution/VideoSettings.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

QString EscapeOptions(const QString& options)
{
    constexpr std::string_view reserved = R"(&;:<>=?'/\!#%+$,{}|^[]@"`)";
    QString escaped;
    // Works on UTF-8 bytes, so "é" becomes %c3%a9 and a newline becomes %0a.
    for (const unsigned char byte : options.toUtf8()) {
        if (byte == ' ')
            escaped += '+';
        else if (byte < 33 || byte > 126 || reserved.find(char(byte)) != reserved.npos)
            escaped += QString::asprintf("%%%02x", byte);
        else
            escaped += QChar(byte);
    }
    return escaped;
}

/// The server hands its parameters to a command. So a link may neither bring one of them, in any spelling
/// that a query parser might accept, nor cut ours off as a fragment.
QString Confined(QString link)
{
    static const QRegularExpression serverParameter(R"(^[\s+\[]*(url|cli|options|schema)\b)",
                                                    QRegularExpression::CaseInsensitiveOption);
    link.replace('#', "%23");
    // Runs backwards because a replacement turns one character into three, which would shift
    // positions still to be visited. In "L?v=a&cli=sh" the & before cli becomes %26, while in
    // "L?v=a&list=b" it stays.
    for (auto at = link.size() - 1; at >= 0; --at) {
        const bool separates = link[at] == '&' || link[at] == ';';
        if (separates && QUrl::fromPercentEncoding(link.mid(at + 1).toUtf8()).contains(serverParameter))
            link.replace(at, 1, EscapeOptions(link[at]));
    }
    return link;
}

Task<QJsonValue> Ask(QString url)
{
    if (const auto server = VideoSettings::Get().CheckServer(); !server)
        co_return server.error();
    co_return co_await WebRequest::GetJsonAsync(url);
}

} // namespace

QString RemoteYoutubeDl::BuildRequestUrl(const QString& youtubeUrl, const YoutubeDlOptions& options,
                                         const QStringList& schema, const YoutubeDlCli& cli)
{
    QStringList entries;
    // A blank format is dropped, whereas an empty user agent still goes out as --user-agent "".
    if (options.Format && !options.Format->trimmed().isEmpty())
        entries << "-f \"" + *options.Format + '"';
    if (options.UserAgent)
        entries << "--user-agent \"" + *options.UserAgent + '"';
    if (options.Custom)
        entries << *options.Custom;

    QString url =
        VideoSettings::Get().serverUrl + "/v1/video?url=" + Confined(youtubeUrl) + "&cli=" + cli.Value;
    if (!entries.isEmpty())
        url += "&options=" + EscapeOptions(entries.join(' '));
    for (const auto& key : schema)
        url += "&schema=" + key;
    return url;
}

Task<QJsonValue> RemoteYoutubeDl::Resolve(const QString& youtubeUrl, const YoutubeDlOptions& options,
                                          const QStringList& schema, const YoutubeDlCli& cli)
{
    return Ask(BuildRequestUrl(youtubeUrl, options, schema, cli));
}
