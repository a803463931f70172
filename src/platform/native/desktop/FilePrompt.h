#pragma once

#include "platform/native/desktop/Prompt.h"

#include <QDir>
#include <QMimeType>

/// The desktop's file dialog, which needs nothing of the desktop: one folder at a time, with its sub-folders
/// and its files of the wanted types.
class FilePrompt : public Prompt
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("See DesktopPrompts")
    Q_PROPERTY(QString folderName READ FolderName NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ CanGoUp NOTIFY folderChanged)
    /// Each has a `name`, a `url` and a `kind`: "folder", or the first half of its MIME type.
    Q_PROPERTY(QVariantList entries MEMBER m_entries NOTIFY folderChanged)

public:
    static FilePrompt& Get() { return Platform::Get().Service<FilePrompt>(); }

    /// Starts in `folder`, or in the user's home if there is no such folder.
    Task<QString> Ask(const QStringList& mimeTypes, const QString& folder);

    /// Enters a folder of the listing, or answers with a file.
    Q_INVOKABLE void Choose(const QString& name);
    Q_INVOKABLE void GoUp() { List(m_folder.filePath("..")); }

    QString FolderName() const { return CanGoUp() ? m_folder.dirName() : m_folder.path(); }
    bool CanGoUp() const { return !m_folder.isRoot(); }

signals:
    void folderChanged();

private:
    void List(const QString& folder);

    QList<QMimeType> m_wanted;
    QDir m_folder;
    QVariantList m_entries;
    Promise<QString> m_answer;
};
