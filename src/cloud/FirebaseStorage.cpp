/*
 * Reads download addresses from the bucket and uploads files to it, with requests signed by
 * `FirebaseAuth`. A `StorageReference` only carries a path, which is checked when an operation
 * runs. `LookAhead` starts lookups and keeps them in `m_ahead`, where `DownloadUrl` finds them; a
 * path that is not there is looked up on the spot and not kept.
 */
#include "cloud/FirebaseStorage.h"

#include "platform/Clock.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {

constexpr double lookupLifetime = 120;
constexpr double slowestUploadBytesPerSecond = 16'000;

// Slashes are encoded too, as the whole path is one segment of the URL: "Images/7/image" becomes
// "Images%2F7%2Fimage". An empty path splits into one empty segment and is refused.
Result<QString> Escape(const QString& path)
{
    const QStringList segments = path.split('/');
    if (segments.contains("") || segments.contains(".") || segments.contains(".."))
        return Error{"Not a path in the bucket: \"" + path + '"'};
    return QString::fromLatin1(QUrl::toPercentEncoding(path));
}

} // namespace

Task<QString> StorageReference::GetDownloadUrl() const
{
    return m_storage->DownloadUrl(m_path);
}

Task<> StorageReference::PutBytes(const QByteArray& bytes, const QString& contentType) const
{
    // The type is written into a part's header, so the whole string must match, which keeps line
    // breaks out.
    static const QRegularExpression mimeType(R"(\A[\w.+\-]+/[\w.+\-]+\z)");
    return m_storage->Upload(
        m_path, bytes, mimeType.match(contentType).hasMatch() ? contentType : "application/octet-stream");
}

FirebaseStorage::FirebaseStorage(const Deployment::Firebase& project, FirebaseAuth& auth)
    : m_auth(auth), m_bucket(project.bucket), m_objectsUrl(project.storageOrigin + "/v0/b/" + m_bucket + "/o")
{
}

StorageReference FirebaseStorage::GetReferenceFromUrl(const QString& url)
{
    const QString root = "gs://" + m_bucket + '/';
    // A URL outside this bucket gives an empty path, which `Escape` refuses later.
    return GetReference(url.startsWith(root) ? url.mid(root.size()) : QString());
}

void FirebaseStorage::LookAhead(const QStringList& paths)
{
    ForgetOldLookups();
    for (const QString& path : paths) {
        if (!m_ahead.contains(path))
            m_ahead.emplace(path, Lookup{LookUp(path), Clock::Get().RealTime()});
    }
}

Task<QString> FirebaseStorage::DownloadUrl(QString path)
{
    ForgetOldLookups();
    const auto ahead = m_ahead.find(path);
    if (ahead == m_ahead.end())
        co_return co_await LookUp(path);

    const auto url = co_await ahead->second.url;
    // A failed lookup is dropped, so the next request asks the server again. Erasing by path also
    // works if the entry went away during the wait.
    if (!url)
        m_ahead.erase(path);
    co_return url;
}

Task<QString> FirebaseStorage::LookUp(QString path)
{
    const auto name = Escape(path);
    if (!name)
        co_return name.error();

    const QString object = m_objectsUrl + '/' + *name;
    const auto metadata = co_await m_auth.SendSigned(JsonCall::Get(object), "Firebase");
    if (!metadata)
        co_return metadata.error();
    // The tokens come as one list separated by commas; the first will do.
    const QString token = (*metadata)["downloadTokens"].toString().section(',', 0, 0);
    if (token.isEmpty())
        co_return Error{path + " has no download token"};
    co_return object + "?alt=media&token=" + Http::EscapeQueryValue(token);
}

Task<> FirebaseStorage::Upload(QString path, QByteArray bytes, QString contentType)
{
    const auto name = Escape(path);
    if (!name)
        co_return name.error();

    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const auto part = [&](const QString& type, const QByteArray& content) -> QByteArray {
        return "--" + boundary + "\r\nContent-Type: " + type.toLatin1() + "\r\n\r\n" + content + "\r\n";
    };
    const QJsonDocument metadata(QJsonObject{{"name", path}, {"contentType", contentType}});
    const auto stored = co_await m_auth.SendSigned(
        {
            .method = "POST",
            .url = m_objectsUrl + "?name=" + *name,
            .headers = {{"Content-Type", "multipart/related; boundary=" + boundary},
                        {"X-Goog-Upload-Protocol", "multipart"}},
            .body = part("application/json; charset=utf-8", metadata.toJson(QJsonDocument::Compact)) +
                    part(contentType, bytes) + "--" + boundary + "--",
            .timeout = JsonCall::timeLimit + double(bytes.size()) / slowestUploadBytesPerSecond,
        },
        "Firebase");
    if (!stored)
        co_return stored.error();

    // New content gets a new token.
    if (const auto ahead = m_ahead.find(path); ahead != m_ahead.end() && ahead->second.url.IsDone())
        m_ahead.erase(ahead);
    co_return {};
}

void FirebaseStorage::ForgetOldLookups()
{
    // The age counts from the start of a lookup, but one still running is kept however old it is.
    std::erase_if(m_ahead, [now = Clock::Get().RealTime()](const auto& entry) {
        return entry.second.url.IsDone() && now - entry.second.startedAt > lookupLifetime;
    });
}
