#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The read-only files packaged with the app: all of `resources/`, which QML sees as `qrc:/`.
namespace Resources {

/// Maps the pack that lies beside the program, and registers its fonts.
void Mount();

/// The file's path for `QFile`, or empty. The name may leave out the extension: "text/fr", "Music/Menu".
QString Find(const QString& name);
std::optional<QString> LoadText(const QString& name);
/// A packaged file's bytes, or empty. One stored as it stands is not copied: the bytes are those of the
/// mapped pack, which stays for the run.
QByteArray Read(const QString& path);

/// Where files shipped beside the program, outside the pack, lie.
QString StreamingAssetsFolder();

} // namespace Resources
