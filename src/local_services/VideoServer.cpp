/*
 * Plays a video site and its resolution server from the demo's files. Resolve describes a film as
 * JSON, Watch redirects to it and Thumbnail returns its picture. All three go through Film, which
 * turns an id into the path "Videos/<id>/video" or refuses it with a 404. Serves tells the callers
 * which paths belong here.
 */
#include "local_services/VideoServer.h"

#include "platform/ServiceKey.h"

#include <QRegularExpression>

namespace local {

namespace {

const QString resolution = "/v1/video";
const QString watch = "/watch";
// The first capture is the id. Both sizes lead to the same picture.
const QRegularExpression thumbnail(R"(\A/vi/([^/]+)/(maxresdefault|hqdefault)\.jpg\z)");

/// The record's JSON keys, in the order that the client's record lists them.
const QStringList keys{"id", "title", "url", "ext", "requested_formats", "formats", "_filename"};

bool IsTool(const QString& cli)
{
    return cli == "yt-dlp" || cli == "youtube-dl";
}

/// The link's "v", or else the last segment of its path.
QString IdOf(const QString& link)
{
    // A link without a scheme is relative and gives an empty id, which Film then refuses.
    const QUrl address(link);
    if (!address.isValid() || address.isRelative())
        return {};
    const QUrlQuery query(address);
    if (query.hasQueryItem("v"))
        return query.queryItemValue("v", QUrl::FullyDecoded);
    // Empty segments are skipped, so "/embed/abc/" gives "abc" despite its last slash.
    return address.path().section('/', -1, -1, QString::SectionSkipEmpty);
}

} // namespace

bool VideoServer::Serves(const QString& path)
{
    return path == resolution || path == watch || thumbnail.match(path).hasMatch();
}

Result<Reply> VideoServer::Answer(const Call& call) const
{
    if (call.method != "GET")
        return NoSuchEndpoint();
    if (call.path == resolution)
        return Resolve(call);
    if (call.path == watch)
        return Watch(call);
    // Relies on the caller having asked Serves: what is neither of the two paths above is taken
    // for a thumbnail.
    return Thumbnail(call.path);
}

// The link comes unescaped, so the server sees an embed link's "?&autoplay=1" as an empty query and a
// parameter of its own, which it ignores.
Result<Reply> VideoServer::Resolve(const Call& call) const
{
    if (!IsTool(call.Parameter("cli")))
        return Refusal(400, "The cli must be yt-dlp or youtube-dl");
    const QString link = call.Parameter("url");
    const auto film = Film(IdOf(link));
    if (!film)
        return film.error();

    // From "Videos/abc/video" this takes "abc".
    const QString id = film->section('/', 1, 1);
    const QString url = m_filesOrigin + *film;
    const QString ext = m_files.Suffix(*film);
    const QJsonObject format{{"format_id", "demo"}, {"url", url}, {"ext", ext}};
    const QJsonObject record{{"id", id},
                             {"title", id},
                             {"url", url},
                             {"ext", ext},
                             {"requested_formats", QJsonArray{format}},
                             {"formats", QJsonArray{format}},
                             {"_filename", id + '.' + ext}};

    // Each "schema" parameter names one key of the answer, and none at all means every key.
    // "schema=id&schema=foo" gives the id alone, as unknown keys are passed over.
    const QStringList schema = call.query.allQueryItemValues("schema", QUrl::FullyDecoded);
    QJsonObject answer;
    for (const QString& key : schema.isEmpty() ? keys : schema) {
        if (record.contains(key))
            answer.insert(key, record[key]);
    }
    return Reply::Json(answer);
}

Result<Reply> VideoServer::Watch(const Call& call) const
{
    if (!IsTool(call.Parameter("cli")))
        return Refusal(400, "The cli must be yt-dlp or youtube-dl");
    const auto film = Film(call.Parameter("v"));
    if (!film)
        return film.error();
    // To where the film is served with ranges, so that the player can seek.
    const QString location = m_filesOrigin + *film + '?' + ServiceKey::parameter + '=' + m_key;
    // The player's next request is a new one that must show the key itself, so the location
    // carries it.
    return Reply{.status = 302, .contentType = "text/plain", .body = {}, .location = location.toUtf8()};
}

Result<Reply> VideoServer::Thumbnail(const QString& path) const
{
    const auto film = Film(thumbnail.match(path).captured(1));
    if (!film)
        return film.error();
    // Sections 0 to 1 of the film's path are its folder, "Videos/abc", where the picture lies
    // beside the film.
    return m_files.Read(film->section('/', 0, 1) + "/thumbnail");
}

Result<QString> VideoServer::Film(const QString& id) const
{
    // Holds the id to one path segment before it is used to look for a file: a "/" or a dot does
    // not match, nor does an empty id.
    static const QRegularExpression siteId(R"(\A[\w-]{1,64}\z)");
    const QString path = "Videos/" + id + "/video";
    if (!siteId.match(id).hasMatch() || !m_files.Has(path))
        return Refusal(404, "No video " + id);
    return path;
}

} // namespace local
