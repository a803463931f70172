/*
 * Stores uploaded files in a folder, with a table row for the type and owner of each, and answers
 * the Storage calls over them. An upload is split into its parts, checked by name and by
 * UploadRules, and written by Put. A GET either describes a file, giving a token signed over its
 * path, or downloads it against that token. The row decides where a file is read from: a path
 * without one falls through to the demo's files.
 */
#include "local_services/Bucket.h"

#include "local_services/UploadRules.h"
#include "platform/Files.h"

#include <QRegularExpression>

namespace local {

namespace {

// Must not outlive the call it was cut from, since `content` points into that call's memory.
struct Part {
    QByteArray contentType;
    QByteArray content; ///< A view of the call's body, which an upload of 100 MiB would not want copied.
};

/// Of a multipart/related body.
QList<Part> PartsOf(const Call& call)
{
    static const QRegularExpression boundaryParameter(R"(boundary="?([^";\s]+))");
    static const QRegularExpression typeHeader(R"(Content-Type: *([\w.+\-]+/[\w.+\-]+))",
                                               QRegularExpression::CaseInsensitiveOption);
    // In the body, each boundary is written with two dashes before it.
    const QByteArray delimiter = "--" + boundaryParameter.match(call.contentType).captured(1).toUtf8();
    const QByteArray& body = call.body;
    // A delimiter starts a line: the body's first, or one after a line break, which belongs to it.
    const auto delimiterAfter = [&](qsizetype from) {
        // The search includes the line break but the result skips it, so the position returned is
        // that of the dashes.
        const qsizetype found = body.indexOf("\r\n" + delimiter, from);
        return found < 0 ? found : found + 2;
    };

    QList<Part> parts;
    // Each round cuts one part, from `start` to the next delimiter, which then starts the next
    // round. At the closing delimiter there is no further one, so `end` is negative and the loop
    // stops.
    for (qsizetype start = body.startsWith(delimiter) ? 0 : delimiterAfter(0); start >= 0;) {
        const qsizetype end = delimiterAfter(start + delimiter.size());
        const qsizetype blankLine = body.indexOf("\r\n\r\n", start);
        // The last test stops a blank line that lies beyond this part from giving a negative
        // length below.
        if (end < 0 || blankLine < 0 || end - 2 < blankLine + 4)
            break;
        // Only the header lines are searched for the type, never the content. With the blank line
        // at 40 and the next delimiter at 48, the content starts at 44 and is 48 - 2 - 40 - 4 = 2
        // bytes long.
        parts.append({typeHeader.match(body.sliced(start, blankLine - start)).captured(1).toLatin1(),
                      QByteArray::fromRawData(body.constData() + blankLine + 4, end - 2 - blankLine - 4)});
        start = end;
    }
    return parts;
}

/// As a deployment's bucket takes them, and each segment a file name that the disk takes.
bool IsObjectName(const QString& path)
{
    constexpr qsizetype longestName = 1024;
    constexpr qsizetype longestSegment = 255;
    // The limits count UTF-8 bytes, not characters: a segment of 128 "é" takes 256 bytes and is
    // refused.
    return path.toUtf8().size() <= longestName &&
           std::ranges::all_of(path.split('/'), [](const QString& segment) {
               return segment.toUtf8().size() <= longestSegment;
           });
}

/// What is wrong with the name of a file to write, or nothing.
std::optional<Error> ProblemOfName(const QString& path)
{
    // Put joins the path to m_folder, so a name has to pass here before it reaches the disk.
    if (!StaysInItsFolder(path))
        return Refusal(400, "Not a path in the bucket");
    if (!IsObjectName(path))
        return Refusal(400, "A name in the bucket takes at most 1024 bytes, and 255 between slashes");
    return std::nullopt;
}

} // namespace

Bucket::Bucket(Sqlite& sqlite, QString folder, const DemoFiles& demo)
    : m_sqlite(sqlite), m_folder(std::move(folder)), m_demo(demo)
{
    m_sqlite.Run("CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, type TEXT, owner TEXT)");
    // CREATE TABLE IF NOT EXISTS leaves an older table as it is, so one without the owner column
    // gets it here. Without this step the queries in Put would fail on it.
    const auto columns = m_sqlite.Run("SELECT name FROM pragma_table_info('files')");
    if (!std::ranges::any_of(columns, [](const Sqlite::Row& column) { return column[0] == "owner"; }))
        m_sqlite.Run("ALTER TABLE files ADD COLUMN owner TEXT");
}

bool Bucket::IsDownload(const Call& call)
{
    return call.method == "GET" && call.Parameter("alt") == "media";
}

Result<Reply> Bucket::Answer(const Call& call, const QString& adult)
{
    if (call.method == "POST" && call.path == "o")
        return Upload(call, adult);
    if (call.method != "GET" || !call.path.startsWith("o/"))
        return NoSuchEndpoint();

    const QString path = call.path.sliced(2);
    if (!IsDownload(call))
        return Describe(path);
    // The signature was made over the path in Describe, so a token for one file opens no other.
    if (!m_signer.Verify(path, call.Parameter("token").toUtf8()))
        return Refusal(403, "The download token is not this file's");
    return Read(path);
}

Result<Reply> Bucket::Read(const QString& path) const
{
    const auto type = UploadedType(path);
    if (!type)
        return m_demo.Read(path);
    const auto content = Files::Read(m_folder + '/' + path);
    if (!content)
        return content.error();
    return Reply{200, *type, *content};
}

Result<> Bucket::Put(const QString& path, const QByteArray& content, const QByteArray& contentType,
                     const QString& owner)
{
    if (const auto problem = ProblemOfName(path))
        return *problem;

    // Whose the file is and its content change together.
    Sqlite::Transaction transaction(m_sqlite);
    const auto rows = m_sqlite.Run("SELECT owner FROM files WHERE path = ?", {path});
    // Only a path without a row is refused here, so an upload that was stored before the demo had
    // a file of that name stays writable.
    if (rows.isEmpty() && m_demo.Has(path))
        return Refusal(403, "The demo's files stay as they are");
    const QString stored = rows.isEmpty() ? QString() : rows[0][0];
    // One stored before files had owners could be anyone's: it stays as it is.
    if (!rows.isEmpty() && stored != owner)
        return Refusal(403, "The file belongs to another account");
    // The file is written before its row, so a failed write returns with the row unchanged.
    if (const auto written = Files::Write(m_folder + '/' + path, content); !written)
        return written;
    m_sqlite.Run("REPLACE INTO files VALUES (?, ?, ?)",
                 {path, contentType.isEmpty() ? "application/octet-stream" : contentType.constData(),
                  stored.isEmpty() ? owner : stored});
    transaction.Commit();
    return {};
}

QStringList Bucket::List() const
{
    QStringList paths;
    for (const auto& row : m_sqlite.Run("SELECT path FROM files ORDER BY path"))
        paths << row[0];
    return paths;
}

Result<Reply> Bucket::Upload(const Call& call, const QString& adult)
{
    const QList<Part> parts = PartsOf(call);
    // The first part, the metadata, is only counted: the name comes from the call's parameter, and
    // the type and size from the second part.
    if (parts.size() != 2)
        return Refusal(400, "An upload has two parts: the metadata and the content");
    const QString path = call.Parameter("name");
    // A name that no bucket takes is malformed, before it is one of the wrong folder.
    if (const auto problem = ProblemOfName(path))
        return *problem;
    if (const auto fits = UploadRules::Check(path, parts[1].content.size(), parts[1].contentType); !fits)
        return fits.error();
    if (const auto stored = Put(path, parts[1].content, parts[1].contentType, adult); !stored)
        return stored.error();
    // The uploader gets the same description as a later GET, so it has the download token at once.
    return Describe(path);
}

Result<Reply> Bucket::Describe(const QString& path) const
{
    if (!UploadedType(path) && !m_demo.Has(path))
        return Refusal(404, "No file " + path);
    return Reply::Json({{"name", path}, {"downloadTokens", QString::fromLatin1(m_signer.Sign(path))}});
}

std::optional<QByteArray> Bucket::UploadedType(const QString& path) const
{
    // No value means that the path was never uploaded, which Read and Describe rely on. A row with
    // an empty type still counts as a file.
    const auto rows = m_sqlite.Run("SELECT type FROM files WHERE path = ?", {path});
    return rows.isEmpty() ? std::nullopt : std::optional(rows[0][0].toLatin1());
}

} // namespace local
