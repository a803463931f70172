/*
 * Start records the picture's geometry, scale and the parent's z, and SetFullscreen(false) puts
 * them back, so Start has to run before the first switch.
 */
#include "ui/pictures/FullscreenController.h"

#include "foundation/ItemExtensions.h"

void FullscreenController::SetFullscreen(bool fullscreen)
{
    constexpr double onTop = 1000;
    rawImage->setParentItem(fullscreen ? fullscreenParent : initialParent);
    fullscreenParent->setZ(fullscreen ? onTop : m_startZ);
    parentImage->setVisible(fullscreen);
    rawImage->setScale(fullscreen ? 1 : m_startScale);

    if (fullscreen) {
        // Half the space left over on each axis: a picture of 800 by 400 in a parent of 800 by 600
        // goes to (0, 100).
        const QSizeF room = (fullscreenParent->size() - CanvasExtensions::SizeToParent(rawImage)) / 2;
        rawImage->setPosition({room.width(), room.height()});
    } else {
        rawImage->setSize(m_startRect.size());
        rawImage->setPosition(m_startRect.topLeft());
    }
}

void FullscreenController::Start()
{
    m_startRect = {rawImage->position(), rawImage->size()};
    m_startScale = rawImage->scale();
    if (!initialParent)
        initialParent = rawImage->parentItem();
    if (!fullscreenParent)
        fullscreenParent = rawImage->parentItem();
    // Read after the fallback above, which may have just set the pointer.
    m_startZ = fullscreenParent->z();
}
