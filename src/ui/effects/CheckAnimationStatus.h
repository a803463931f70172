/*
 * Compares the item's state with `stateName` on each read, and signals whenever the item's state
 * changes.
 */
#pragma once

#include "platform/Behaviour.h"

/// Tells whether its item is in a given state.
class CheckAnimationStatus : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stateName MEMBER stateName REQUIRED)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)

public:
    using Behaviour::Behaviour;

    bool IsPlaying() const { return Item()->state() == stateName; }

    QString stateName;

signals:
    void playingChanged();

protected:
    void Awake() override
    {
        connect(Item(), &QQuickItem::stateChanged, this, &CheckAnimationStatus::playingChanged);
        // Lets bindings that read `playing` before the connection was made read it again.
        emit playingChanged();
    }
};
