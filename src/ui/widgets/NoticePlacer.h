#pragma once

#include "platform/Behaviour.h"
#include "ui/widgets/NoticePlacement.h"

/// Places a notice that lies over its item, as `NoticePlacement` says, clear of the cards shown. The QML puts
/// the notice at `top`, scaled by `scale` from its top edge.
class NoticePlacer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* notice MEMBER notice REQUIRED)
    Q_PROPERTY(double usualTop MEMBER usualTop REQUIRED)
    Q_PROPERTY(double gap MEMBER gap REQUIRED)
    Q_PROPERTY(double top READ Top NOTIFY placed)
    Q_PROPERTY(double scale READ Scale NOTIFY placed)

public:
    using Behaviour::Behaviour;

    double Top() const { return m_place.top; }
    double Scale() const { return m_place.scale; }

    QQuickItem* notice = nullptr;
    double usualTop = 0;
    double gap = 0;

signals:
    void placed();

protected:
    void Awake() override;

private:
    void Follow();
    void Place();

    NoticePlacement::Place m_place;
    QList<QMetaObject::Connection> m_cardMoves;
};
