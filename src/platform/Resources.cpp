/*
 * Registers the resource pack and its fonts, then finds and reads files in it. LoadText resolves a
 * short name through Find and decodes the file as UTF-8, while Read expects a full path. Mount has
 * to run first, or the lookups do not see the pack.
 */
#include "platform/Resources.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QResource>

void Resources::Mount()
{
    static bool mounted = false;
    // Registers once per process, even when several Platform objects are made in turn.
    if (std::exchange(mounted, true))
        return;

    const QString pack = QCoreApplication::applicationDirPath() + "/pavira.rcc";
    if (!QResource::registerResource(pack))
        qCCritical(logPlatform) << "Cannot open the resources in" << pack;
    // Read from the pack, a font would also be copied once more for each face that draws with it.
    for (const auto& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFontFromData(Read(font.filePath()));
}

QString Resources::Find(const QString& name)
{
    const QFileInfo exact(":/" + name);
    if (exact.isFile())
        return exact.filePath();
    // For "text/fr" this lists ":/text" and takes the first file whose name without its last
    // suffix is "fr", such as "fr.txt"; "fr.old.txt" does not match.
    for (const auto& file : exact.dir().entryInfoList(QDir::Files)) {
        if (file.completeBaseName() == exact.fileName())
            return file.filePath();
    }
    return {};
}

std::optional<QString> Resources::LoadText(const QString& name)
{
    const QString path = Find(name);
    if (path.isEmpty())
        return std::nullopt;
    // A file that is found but cannot be read gives an empty text, not nullopt.
    return QString::fromUtf8(Files::Read(path).value_or({}));
}

QByteArray Resources::Read(const QString& path)
{
    const QResource stored(path.startsWith(':') ? path : QString());
    // Compressed bytes cannot be used where they lie, so only uncompressed ones are wrapped in
    // place.
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression && stored.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()),
                                       qsizetype(stored.size()));
    return Files::Read(path).value_or({});
}

QString Resources::StreamingAssetsFolder()
{
    return QCoreApplication::applicationDirPath() + "/assets";
}
