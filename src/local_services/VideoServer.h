#pragma once

#include "local_services/DemoFiles.h"

namespace local {

/// The video resolution server and the video site's pictures, for the demo's links: a link whose id names a
/// film of the demo, `storage/Videos/<id>/`, resolves to that film.
class VideoServer
{
public:
    /// The key goes into the address of a redirection, which the player follows by itself.
    VideoServer(const DemoFiles& files, QString filesOrigin, QByteArray key)
        : m_files(files), m_filesOrigin(std::move(filesOrigin)), m_key(std::move(key))
    {
    }

    /// Whether the path is one of the server's or of the site's pictures.
    static bool Serves(const QString& path);
    Result<Reply> Answer(const Call& call) const;

private:
    Result<Reply> Resolve(const Call& call) const;
    Result<Reply> Watch(const Call& call) const;
    Result<Reply> Thumbnail(const QString& path) const;
    /// The demo's path of the film, or a refusal.
    Result<QString> Film(const QString& id) const;

    const DemoFiles& m_files;
    QString m_filesOrigin; ///< Where `m_files` are served, with a final "/".
    QByteArray m_key;
};

} // namespace local
