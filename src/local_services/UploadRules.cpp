/*
 * Decides whether the bucket takes an upload, by its size, its path and its content type. One row
 * of the table has to fit all of the path's first segment, its last segment and the type.
 */
#include "local_services/UploadRules.h"

#include <QRegularExpression>

namespace local {

namespace {

struct Folder {
    const char* kind;
    const char* name;
    const char* type; ///< A pattern for the whole type.
};

// The types are regular expressions, so a literal dot is escaped. The classes hold lower case
// alone: "image/PNG" does not match.
constexpr Folder folders[] = {
    {"Audio", "audio", "audio/[-+.a-z0-9]+"},
    {"Images", "image", "image/[-+.a-z0-9]+"},
    {"Videos", "video", "video/[-+.a-z0-9]+"},
    {"PDF", "pdf", "application/pdf"},
    {"Doc", "doc", "application/msword"},
    {"Docx", "docx", R"(application/vnd\.openxmlformats-officedocument\.wordprocessingml\.document)"},
    {"Powerpoint", "pptx", R"(application/vnd\.openxmlformats-officedocument\.presentationml\.presentation)"},
    {"Text", "txt", "text/plain"},
};

} // namespace

Result<> UploadRules::Check(const QString& path, qint64 size, const QByteArray& contentType)
{
    // A file of exactly 104857600 bytes still passes.
    if (size > maxBytes)
        return Refusal(413, "A file weighs at most 100 MB");
    const QStringList segments = path.split('/');
    // The middle segment, the id, is not looked at here. The pattern must cover the whole type, so
    // "text/plain; charset=utf-8" is refused.
    const bool fits = segments.size() == 3 && std::ranges::any_of(folders, [&](const Folder& folder) {
                          return segments[0] == folder.kind && segments[2] == folder.name &&
                                 QRegularExpression(QRegularExpression::anchoredPattern(folder.type))
                                     .match(QString::fromLatin1(contentType))
                                     .hasMatch();
                      });
    if (!fits)
        return Refusal(403, "Not a file of the kind that its folder takes: " + path);
    return {};
}

} // namespace local
