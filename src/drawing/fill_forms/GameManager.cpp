/*
 * Turns taps and button events into changes of the current shape's history, and tells the view
 * when to fetch the picture again. Changes to a history go through Change(), which first completes
 * the replay of stored fills; resetting to the downloaded picture does the same by itself.
 */
#include "drawing/fill_forms/GameManager.h"

#include "drawing/Log.h"
#include "drawing/common/Paints.h"

namespace Zult::FillForms {

GameManager::GameManager(QObject* parent) : AGameManager(parent), m_currentBrush(paints.front().color) {}

QVariantList GameManager::Brushes()
{
    QVariantList brushes;
    for (const Paint& paint : paints)
        brushes << QVariantMap{{"name", paint.name}, {"value", QColor(paint.color)}};
    return brushes;
}

void GameManager::Awake()
{
    connect(shapesManager, &ShapesManager::opened, this, &GameManager::LoadCurrentShape);
    // Stored fills come back in batches, so the picture is announced again after each.
    connect(shapesManager, &ShapesManager::replayed, this, &GameManager::historyChanged);
    connect(&Area(), &DrawingArea::released, this, &GameManager::FillAt);
}

void GameManager::LoadCurrentShape()
{
    ShapesManager::Album* album = shapesManager->CurrentAlbum();
    if (!album)
        return;
    album->lastSelectedShape = 0;
    if (album->shapes.empty())
        qCWarning(logDrawing) << "No Shapes Found in the selected album";
    ShowShape(Picture().size(), 0, int(album->shapes.size()));
}

void GameManager::FillAt(QPointF point)
{
    if (!IsInteractable() || cameraDrag->IsCameraMoved() || !Area().contains(point))
        return;
    Change([&](History& history) {
        const QPointF at = InPicture(point);
        const QSize size = history.imageReference.size();
        // `at` is a fraction of the picture with y downwards, while the history wants pixels with
        // y upwards: 0.25 in a height of 400 becomes 300.
        if (history.AddToHistory({at.x() * size.width(), (1 - at.y()) * size.height()},
                                 m_currentBrush.rgba())) {
            audioSources->PlaySFXClip("fill");
            emit splashed(point, m_currentBrush);
        }
    });
}

void GameManager::ResetToDownloadedImage()
{
    // SetSprite() empties the history, and fills still waiting would then point at elements that
    // are gone.
    shapesManager->FinishReplay();
    if (ShapesManager::Shape* shape = shapesManager->CurrentShape()) {
        const QImage& downloaded = shapesManager->imageDownloaded;
        shape->SetSprite(downloaded.isNull() ? shape->sprite : downloaded);
        shapesManager->SaveHistory(); // Or the next opening would replay what was thrown away.
        LoadCurrentShape();
    }
}

void GameManager::CleanCurrentShape()
{
    Change([](History& history) {
        // Undoing from the newest back lets overlapping fills uncover one another in the right
        // order. Reset() then drops the elements, which could otherwise be redone.
        while (history.CanUndo())
            history.Undo();
        history.Reset();
    });
}

// The replay must be over first: if a fill still waiting were undone, its later replay would paint
// it back. The signal goes out even if the change did nothing.
void GameManager::Change(const std::function<void(History&)>& change)
{
    shapesManager->FinishReplay();
    if (History* history = CurrentHistory()) {
        change(*history);
        emit historyChanged();
    }
}

// Points into the album's vector, so it must not be kept while shapes are added or removed.
History* GameManager::CurrentHistory() const
{
    ShapesManager::Shape* shape = shapesManager ? shapesManager->CurrentShape() : nullptr;
    return shape ? &shape->history : nullptr;
}

QImage GameManager::Picture() const
{
    return CurrentHistory() ? CurrentHistory()->imageReference : QImage();
}

bool GameManager::CanUndo() const
{
    return CurrentHistory() && CurrentHistory()->CanUndo();
}

bool GameManager::CanRedo() const
{
    return CurrentHistory() && CurrentHistory()->CanRedo();
}

} // namespace Zult::FillForms
