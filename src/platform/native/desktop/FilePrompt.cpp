/*
 * Walks the user through folders to a file: Ask sets the wanted types and the first folder, Choose
 * lists a deeper folder or finishes the answer with a path, and List rebuilds the entries for QML.
 */
#include "platform/native/desktop/FilePrompt.h"

#include <QMimeDatabase>

Task<QString> FilePrompt::Ask(const QStringList& mimeTypes, const QString& folder)
{
    m_wanted.clear();
    for (const QString& name : mimeTypes)
        m_wanted << QMimeDatabase().mimeTypeForName(name);
    List(QFileInfo(folder).isDir() ? folder : Platform::Get().folders().home);
    return Open(m_answer);
}

void FilePrompt::Choose(const QString& name)
{
    const QString path = m_folder.filePath(name);
    if (QFileInfo(path).isDir())
        List(path);
    else
        m_answer.Finish(path);
}

void FilePrompt::List(const QString& folder)
{
    // Resolves the ".." that GoUp appends: "/home/photos/.." becomes "/home", so the path does not
    // grow with each step up.
    m_folder.setPath(QDir::cleanPath(folder));
    m_entries.clear();
    const QMimeDatabase types;
    const auto listing = m_folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Readable,
                                                QDir::DirsFirst | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& entry : listing) {
        // Judged by the name alone, so listing a folder reads no file's content. Folders pass the
        // filter below whatever their type.
        const QMimeType type = types.mimeTypeForFile(entry, QMimeDatabase::MatchExtension);
        if (!entry.isDir() && !m_wanted.contains(type))
            continue;
        m_entries << QVariantMap{{"name", entry.fileName()},
                                 {"url", QUrl::fromLocalFile(entry.filePath())},
                                 {"kind", entry.isDir() ? "folder" : type.name().section('/', 0, 0)}};
    }
    emit folderChanged();
}
