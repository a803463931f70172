/*
 * Guards the trash behind its question, publishes the shape counter and converts screen points to
 * picture fractions.
 */
#include "drawing/common/AGameManager.h"

#include "drawing/Log.h"

void AGameManager::TrashConfirmDialogEvent(bool yes)
{
    if (!m_confirmingTrash)
        return;
    qCInfo(logDrawing, "Trash Confirm Dialog : %s button clicked", yes ? "Yes" : "No");
    if (yes)
        Trash();
    // Cleared only after Trash, so IsInteractable stays false while the picture is being reset.
    SetConfirmingTrash(false);
}

void AGameManager::ShowShape(QSize picture, int index, int count)
{
    m_aspectRatio = picture.isEmpty() ? 1 : double(picture.width()) / picture.height();
    m_shapeCount = count;
    m_shapeOrder = QString("%1/%2").arg(index + 1).arg(count);
    emit shapeChanged();
    emit historyChanged();
}

QPointF AGameManager::InPicture(QPointF point) const
{
    const CameraZoom& zoom = *cameraDrag->cameraZoom;
    // World y spans -largestSize to largestSize: with 6, a y of -6 becomes -0.5, then 0.
    const QPointF world = zoom.targetCamera->world->mapFromItem(&Area(), point) / (2 * zoom.largestSize);
    return {world.x() / m_aspectRatio + 0.5, world.y() + 0.5};
}
