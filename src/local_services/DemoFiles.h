#pragma once

#include "local_services/Exchange.h"

#include <QFileInfo>
#include <QImage>

namespace local {

/// Whether a path from outside, put after a folder, names something inside that folder.
bool StaysInItsFolder(const QString& path);

/// The demo's media by their paths in the bucket, served from where they lie: see demo/README.md.
class DemoFiles
{
public:
    /// With an empty `folder` there are none.
    explicit DemoFiles(QString folder) : m_folder(std::move(folder)) {}

    bool Has(const QString& path) const { return !Locate(path).isEmpty(); }
    Result<Reply> Read(const QString& path) const;
    /// The extension of the file that serves the path.
    QString Suffix(const QString& path) const { return QFileInfo(Locate(path)).suffix(); }
    /// Null unless the path names a drawing.
    QImage Draw(const QString& path, int longSide) const;

private:
    QString Locate(const QString& path) const;

    QString m_folder;
};

} // namespace local
