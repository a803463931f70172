/*
 * Passes on the zoom and the relative position of whichever side changed. Positions travel as
 * shares from 0 to 1, so the two contents may differ in size: halfway down one is halfway down the
 * other.
 */
#include "ui/scrolling/ScrollLink.h"

#include "ui/scrolling/ScrollAxis.h"

#include <QQmlProperty>

void ScrollLink::Start()
{
    const auto follow = [this](QObject* scroll, QObject* zoom, const char* slot) {
        connect(scroll, SIGNAL(contentXChanged()), slot);
        connect(scroll, SIGNAL(contentYChanged()), slot);
        // The signal is found through the property's name, so a zoom control can be of any type
        // whose `targetZoom` notifies.
        QQmlProperty(zoom, "targetZoom").connectNotifySignal(this, slot);
    };
    follow(multiScroll1, zoom1, SLOT(FollowFirst()));
    follow(multiScroll2, zoom2, SLOT(FollowSecond()));
    // The first side wins at the start.
    FollowFirst();
}

void ScrollLink::FollowFirst()
{
    Copy(multiScroll1, zoom1, multiScroll2, zoom2);
}

void ScrollLink::FollowSecond()
{
    Copy(multiScroll2, zoom2, multiScroll1, zoom1);
}

void ScrollLink::Copy(QQuickItem* scroll, const QObject* zoom, QQuickItem* toScroll, QObject* toZoom)
{
    if (m_copying || !IsActive())
        return;
    const QScopedValueRollback copying(m_copying, true);
    toZoom->setProperty("targetZoom", zoom->property("targetZoom"));
    for (const auto orientation : {Qt::Horizontal, Qt::Vertical})
        ScrollAxis(toScroll, orientation).SetPosition(ScrollAxis(scroll, orientation).Position());
}
