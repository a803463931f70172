#include "media/FullscreenSwitch.h"

#include "platform/Platform.h"
#include "platform/SceneStage.h"

namespace {

/// The scene that holds the item, or else the window's canvas. What stands above the scenes, such as the
/// parental gate, must stay above a video too.
QQuickItem* RootOf(QQuickItem* item)
{
    for (auto* parent = item->parentItem(); parent && parent->parentItem(); parent = parent->parentItem()) {
        if (qobject_cast<SceneStage*>(parent))
            break;
        item = parent;
    }
    return item;
}

} // namespace

FullscreenEvents& FullscreenSwitch::Events()
{
    return Platform::Get().Service<FullscreenEvents>();
}

void FullscreenSwitch::SwitchToFullscreen()
{
    if (IsFullscreen() || !IsActive())
        return;
    m_baseParent = Item()->parentItem();
    connect(m_baseParent, &QQuickItem::visibleChanged, this, &FullscreenSwitch::SwitchToNormal);
    Item()->setParentItem(RootOf(m_baseParent));
    emit isFullscreenChanged();
    emit Events().toFullScreen();
}

void FullscreenSwitch::SwitchToNormal()
{
    if (!IsFullscreen())
        return;
    disconnect(m_baseParent, &QQuickItem::visibleChanged, this, &FullscreenSwitch::SwitchToNormal);
    Item()->setParentItem(std::exchange(m_baseParent, nullptr));
    emit isFullscreenChanged();
    emit Events().toNormal();
}
