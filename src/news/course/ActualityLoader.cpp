/*
 * Fetches the news list, builds its tiles and shows the content of one item. The first item that
 * children may see is chosen after each successful reading, and a tap on a tile later goes through
 * the same FillActualityContent. Tiles are indexes into actualityList, so whoever replaces that
 * list must run ProcessActuality before the tiles are used again.
 */
#include "news/course/ActualityLoader.h"

#include "localisation/LanguageManager.h"
#include "media/web/WebviewController.h"
#include "news/Log.h"
#include "news/course/ActualityFirestoreImpl.h"

namespace {

void OpenLink(const QString& url)
{
    if (auto* browser = WebviewController::Instance())
        browser->OpenLink(url);
    else
        qCCritical(logNews) << "This scene has no browser";
}

} // namespace

void ActualityLoader::OnEnable()
{
    // Hidden before the list came, the loader dropped its request: it asks again when it is back.
    if (!m_read)
        GetActuality();
}

void ActualityLoader::ResetActualityDisplay()
{
    imageDisplay->SetActive(false);
    videoPlayer->SetActive(false);
    audioPlayer->SetActive(false);
}

void ActualityLoader::GetActuality()
{
    // An earlier request is dropped, so that two answers do not both fill the screen.
    StopAllCoroutines();
    StartCoroutine(DoGetActuality());
}

Routine ActualityLoader::DoGetActuality()
{
    ResetActualityDisplay();
    SetStage(Loading);
    ActualityFirestoreImpl gateway;
    const auto list = co_await gateway.GetActualityDataListAsync();
    // Set on failure too: showing the loader again does not retry a failed reading, only
    // GetActuality does.
    m_read = true;
    if (!list) {
        qCWarning(logNews) << "The news list could not be read:" << list.error();
        SetStage(Failed);
        co_return;
    }
    actualityList = *list;
    ProcessActuality();
}

void ActualityLoader::ProcessActuality()
{
    m_tiles.clear();
    m_listShown = actualityList.size() >= 2;
    // Tiles skip hidden items, so their numbers differ from the list's. With items 0 and 2
    // available and 1 not, m_tiles is {0, 2} and tile 1 stands for item 2. A list of one item gets
    // no tile.
    for (qsizetype i = 0; m_listShown && i < actualityList.size(); ++i) {
        if (actualityList[i].isAvailable)
            m_tiles << int(i);
    }
    emit listChanged();

    // Children see only what is meant for them, also at first.
    const auto first = std::ranges::find_if(actualityList, &ActualityData::isAvailable);
    if (first == actualityList.end()) {
        // This clears only the media and the description, and emits before the rest is empty; the
        // title and links follow by hand, with a second signal.
        ResetActuality();
        m_shown = -1;
        m_title = LanguageManager::Get().GetText("news_none");
        m_pdfURL.clear();
        m_webURL.clear();
        emit contentChanged();
        SetStage(Empty);
        return;
    }
    // Set before the content is filled, because that emits contentChanged, on which ShownTile is
    // read again.
    m_shown = int(first - actualityList.begin());
    FillActualityContent(*first);
    SetStage(Shown);
}

void ActualityLoader::FillActualityContent(const ActualityData& item)
{
    ResetActuality();
    m_title = item.title;
    m_description = item.description;
    m_pdfURL = item.pdfURL;
    m_webURL = item.webURL;
    for (const MediaData& medium : item.medias) {
        AMediaLoader* widget = imageDisplay;
        if (medium.mediaType == MediaData::MediaType::Video)
            widget = videoPlayer;
        else if (medium.mediaType == MediaData::MediaType::Audio)
            widget = audioPlayer;
        widget->SetActive(true);
        widget->SetURL(medium.url);
        // Accumulates over the media: a picture followed by a sound leaves it true, a sound alone
        // leaves it false.
        m_mediaShown |= widget != audioPlayer;
    }
    emit contentChanged();
}

void ActualityLoader::ResetActuality()
{
    ResetActualityDisplay();
    m_mediaShown = false;
    m_description.clear();
    emit contentChanged();
}

void ActualityLoader::ShowTile(int tile)
{
    if (tile < 0 || tile >= m_tiles.size())
        return;
    // The tile's number is translated to the item's index, which is what ShownTile searches for.
    m_shown = m_tiles[tile];
    FillActualityContent(actualityList[m_shown]);
}

void ActualityLoader::OpenPdf() const
{
    OpenLink(m_pdfURL);
}

void ActualityLoader::OpenUrl() const
{
    OpenLink(m_webURL);
}

QStringList ActualityLoader::TileTitles() const
{
    QStringList titles;
    for (const int i : m_tiles)
        titles << actualityList[i].title;
    return titles;
}

QStringList ActualityLoader::TileCovers() const
{
    QStringList covers;
    for (const int i : m_tiles)
        covers << actualityList[i].coverURL;
    return covers;
}
