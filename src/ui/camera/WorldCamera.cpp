/*
 * Finds a camera for its users, and shows the camera's view by scaling and moving the `world`
 * item. Awake ties PlaceWorld to changes of the view and of the item's size, then calls it once
 * for the initial state.
 */
#include "ui/camera/WorldCamera.h"

#include "foundation/ServiceLocator.h"
#include "ui/Log.h"

WorldCamera* WorldCamera::OrMain(WorldCamera* camera, const Behaviour* user)
{
    if (!camera)
        camera = ServiceLocator::FindService<WorldCamera>();
    if (!camera)
        qCCritical(logUi) << "Camera not find in scene" << user->parent();
    return camera;
}

void WorldCamera::Awake()
{
    // PlaceWorld's offset holds only when scaling starts from the top left; Qt's default is the
    // centre.
    world->setTransformOrigin(QQuickItem::TopLeft);
    connect(this, &WorldCamera::changed, this, &WorldCamera::PlaceWorld);
    connect(Item(), &QQuickItem::widthChanged, this, &WorldCamera::PlaceWorld);
    connect(Item(), &QQuickItem::heightChanged, this, &WorldCamera::PlaceWorld);
    PlaceWorld();
}

void WorldCamera::PlaceWorld()
{
    // A height of 600 and a size of 5 give 60 item units per world unit.
    const double scale = Item()->height() / (2 * m_size);
    world->setScale(scale);
    world->setPosition(Item()->boundingRect().center() - m_position * scale);
}
