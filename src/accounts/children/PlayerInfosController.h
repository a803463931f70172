#pragma once

#include "foundation/ServiceLocator.h"

/// The service that every scene with tutorials holds.
class PlayerInfosController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* updatePlayerRequest MEMBER updatePlayerRequest)

public:
    using Behaviour::Behaviour;

    /// The REST request that updates a player.
    QObject* updatePlayerRequest = nullptr;

protected:
    void Start() override { ServiceLocator::AddService<PlayerInfosController>(this); }
};
