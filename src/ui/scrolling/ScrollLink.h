/*
 * `Start` ties the signals of each side to that side's slot, and both slots end in `Copy`, with
 * source and target swapped.
 */
#pragma once

#include "platform/Behaviour.h"

/// Keeps two `Flickable`s at the same place, and two zoom controls at the same `targetZoom`.
class ScrollLink : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* multiScroll1 MEMBER multiScroll1 REQUIRED)
    Q_PROPERTY(QQuickItem* multiScroll2 MEMBER multiScroll2 REQUIRED)
    Q_PROPERTY(QObject* zoom1 MEMBER zoom1 REQUIRED)
    Q_PROPERTY(QObject* zoom2 MEMBER zoom2 REQUIRED)

public:
    using Behaviour::Behaviour;

    QQuickItem* multiScroll1 = nullptr;
    QQuickItem* multiScroll2 = nullptr;
    QObject* zoom1 = nullptr;
    QObject* zoom2 = nullptr;

protected:
    void Start() override;

private:
    Q_SLOT void FollowFirst();
    Q_SLOT void FollowSecond();
    void Copy(QQuickItem* scroll, const QObject* zoom, QQuickItem* toScroll, QObject* toZoom);

    // True while a copy runs, so that the signals set off by the values just written do not start
    // a copy back.
    bool m_copying = false;
};
