/*
 * Opens the albums' shapes, gives them their fills back and stores them again. OnEnable() decides
 * for each shape whether the history in memory still fits or has to be loaded, and queues the
 * fills that are missing from the picture. Update() then replays a few per frame until the queue
 * is empty, while FinishReplay() does the rest at once for callers that need the finished picture.
 */
#include "drawing/fill_forms/ShapesManager.h"

#include "accounts/Session.h"
#include "drawing/Log.h"
#include "drawing/fill_forms/DataManager.h"

namespace Zult::FillForms {

namespace {

constexpr int fillsPerFrame = 3;

// The conversion makes equal pixels hash alike whatever format they came in, at four bytes each
// without padding between rows. The width is added because plain white pictures of 200 by 100 and
// 100 by 200 have the same bytes.
QString OwnerOf(const QImage& question)
{
    const QImage picture = question.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(picture.constBits(), picture.sizeInBytes()));
    const QString child = Session::player ? Session::player->Id_joueur : QString();
    return QString("%1,%2,%3").arg(child, QString::number(picture.width()), hash.result().toHex());
}

} // namespace

void ShapesManager::Shape::SetSprite(const QImage& picture, const QImage& question)
{
    sprite = picture;
    history.Reset();
    // The copy shares its pixels with `sprite` at most until the first fill, when QImage detaches
    // it, so `sprite` stays unpainted.
    history.imageReference = picture.convertToFormat(QImage::Format_ARGB32);
    history.owner = OwnerOf(question.isNull() ? picture : question);
}

bool ShapesManager::Shape::Reopen(const QImage& picture, const QImage& question)
{
    if (OwnerOf(question.isNull() ? picture : question) != history.owner)
        return false;
    sprite = picture;
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32);
    // Strokes of the other tool may lie over a fill now: taking it back would cut through them.
    if (copy != history.imageReference) {
        // Without a region, History::Undo() falls back to filling by colour around the element's
        // point.
        for (HistoryElement& element : history.elements)
            element.region = {};
    }
    history.imageReference = std::move(copy);
    return true;
}

void ShapesManager::Awake()
{
    // A suspended app can be ended without further notice, so waiting for OnDestroy() could lose
    // the fills.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            SaveHistory();
    });
}

void ShapesManager::OnEnable()
{
    // The question's picture may come back painted, from the preview or the other tool: its fills still
    // belong to the picture as it was downloaded.
    const bool hasQuestion = !imageModified.isNull() && !albums.empty();
    if (hasQuestion) {
        if (albums.front().shapes.empty())
            albums.front().shapes.emplace_back();
        albums.front().shapes.front().sprite = imageModified;
    }

    qCInfo(logDrawing) << "Loading shapes...";
    m_hasOpened = true;
    for (int k = 0; k < int(albums.size()); ++k) {
        for (int j = 0; Shape & shape : albums[k].shapes) {
            const QImage question = hasQuestion && k == 0 && j == 0 ? imageDownloaded : QImage();
            // Within a question, what is in memory is newer than what is stored, which comes from it.
            if (!m_sameQuestion || !shape.Reopen(shape.sprite, question)) {
                // This must come before loading, as it sets the owner that LoadHistory() compares
                // with the stored one.
                shape.SetSprite(shape.sprite, question);
                if (loadData)
                    DataManager::LoadHistory(k, j, shape.history);
            }
            // The points are tested before any fill is replayed. Otherwise a fill made over an
            // earlier one would find its point no longer white and be left out.
            for (const int element : shape.history.ElementsToReplay())
                m_toReplay << StoredFill{k, j, element};
            ++j;
        }
    }
    m_sameQuestion = true;
    m_storedFills = m_toReplay.size();
    if (m_storedFills == 0)
        qCInfo(logDrawing) << "Loading shapes is done";
    else if (loadingBar)
        loadingBar->Open();
    SetUpdating(m_storedFills > 0);
    emit opened();
}

void ShapesManager::Update()
{
    Replay(fillsPerFrame);
}

// Takes the oldest fills first, as History::Replay() lets the newest win. The early return also
// keeps an empty queue from dividing by zero below.
void ShapesManager::Replay(qsizetype count)
{
    if (m_toReplay.isEmpty())
        return;
    for (; count > 0 && !m_toReplay.isEmpty(); --count) {
        const StoredFill fill = m_toReplay.takeFirst();
        albums[fill.album].shapes[fill.shape].history.Replay(fill.element);
    }
    // With 10 stored fills, the first batch of 3 leaves 7 and the bar shows 30.
    if (loadingBar)
        loadingBar->SetValue(100 - 100 * float(m_toReplay.size()) / float(m_storedFills));
    if (m_toReplay.isEmpty()) {
        if (loadingBar)
            loadingBar->Close();
        SetUpdating(false);
        qCInfo(logDrawing) << "Loading shapes is done";
    }
    emit replayed();
}

// Gives the first shape of the first album, whichever is selected, with its stored fills in place.
QImage ShapesManager::ReturnShapeSprite()
{
    FinishReplay();
    if (albums.empty() || albums.front().shapes.empty())
        return {};
    return albums.front().shapes.front().history.imageReference;
}

void ShapesManager::SaveHistory() const
{
    // A quiz in which nothing was coloured leaves the stored fills alone.
    if (!m_hasOpened)
        return;
    qCInfo(logDrawing) << "Saving Data...";
    // Numbers the shapes as OnEnable() does, or they would load each other's fills. Saving during
    // a replay loses nothing, since waiting fills are already elements of their history.
    for (int k = 0; k < int(albums.size()); ++k) {
        for (int j = 0; const Shape& shape : albums[k].shapes)
            DataManager::SaveHistory(k, j++, shape.history);
    }
}

QVariantList ShapesManager::Covers() const
{
    QVariantList covers;
    // An empty album still gets a null image, so that positions in the list match those in
    // `albums`.
    for (const Album& album : albums)
        covers << (album.shapes.empty() ? QImage() : album.shapes.front().sprite);
    return covers;
}

ShapesManager::Album* ShapesManager::CurrentAlbum()
{
    // A negative index becomes a huge unsigned number, so one comparison covers both ends.
    return std::size_t(selectedAlbum) < albums.size() ? &albums[selectedAlbum] : nullptr;
}

ShapesManager::Shape* ShapesManager::CurrentShape()
{
    Album* album = CurrentAlbum();
    if (!album || std::size_t(album->lastSelectedShape) >= album->shapes.size())
        return nullptr;
    return &album->shapes[album->lastSelectedShape];
}

} // namespace Zult::FillForms
