/*
 * Keeps the list of media and the selected index, and drives the two widgets from them. SetMedia
 * empties both widgets and selects nothing; Click then activates the widget that fits and hands it
 * the URL.
 */
#include "media/carousel/MediaRow.h"

void MediaRow::ShowMedia(const QStringList& pictures, const QStringList& videos)
{
    QList<Medium> media;
    for (const auto& url : pictures)
        media.append({Picture, url});
    for (const auto& url : videos)
        media.append({Video, url});
    SetMedia(media);
    Click(0);
}

void MediaRow::SetMedia(QList<Medium> media)
{
    media.removeIf([](const Medium& medium) { return medium.content.isEmpty(); });
    // Reset before any signal goes out, since IsMediumShown indexes the list with it and the new
    // list may be shorter.
    m_selected = -1;
    m_media = std::move(media);
    imageDownloader->RemoveImage();
    imageDownloader->SetActive(false);
    videoHandler->SetActive(false);
    emit mediaChanged();
    emit selectedChanged();
}

void MediaRow::Click(int index)
{
    // Also covers the Click(0) of ShowMedia when no medium is left.
    if (index < 0 || index >= Count())
        return;
    // Binds to a copy, so the content stays valid even if a slot changes the list.
    const auto [kind, content] = m_media.at(index);
    imageDownloader->SetActive(kind == Picture);
    videoHandler->SetActive(kind == Video);
    MediaButtonBaseClick(index);
    switch (kind) {
    case Text:
        emit textClicked(content);
        break;
    case Picture:
        imageDownloader->SetImage(content);
        break;
    case Video:
        videoHandler->SetURL(content);
        break;
    }
}

void MediaRow::MediaButtonBaseClick(int index)
{
    if (index >= 0 && index < Count())
        Assign(m_selected, index, &MediaRow::selectedChanged);
}

QList<int> MediaRow::Kinds() const
{
    QList<int> kinds;
    for (const auto& medium : m_media)
        kinds << medium.kind;
    return kinds;
}
