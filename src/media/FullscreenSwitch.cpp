#include "media/FullscreenSwitch.h"

#include "platform/Platform.h"

FullscreenEvents& FullscreenSwitch::Events()
{
    return Platform::Get().Service<FullscreenEvents>();
}

void FullscreenSwitch::SwitchToFullscreen()
{
    if (IsFullscreen() || !IsActive() || !rootParent)
        return;
    m_baseParent = Item()->parentItem();
    connect(m_baseParent, &QQuickItem::visibleChanged, this, &FullscreenSwitch::SwitchToNormal);
    Item()->setParentItem(rootParent);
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
