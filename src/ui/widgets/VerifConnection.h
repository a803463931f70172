/*
 * Mirrors the network state onto one panel's visibility, at Start and again on each change signal.
 */
#pragma once

#include "platform/Behaviour.h"
#include "platform/Reachability.h"

/// Shows a panel while the device has no network.
class VerifConnection : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panelConnection MEMBER panelConnection REQUIRED)

public:
    using Behaviour::Behaviour;

    QQuickItem* panelConnection = nullptr;

protected:
    void Start() override
    {
        const auto follow = [this] { panelConnection->setVisible(!Reachability::Get().IsReachable()); };
        connect(&Reachability::Get(), &Reachability::changed, panelConnection, follow);
        // Sets the panel for the current state, since connecting alone does not run the lambda.
        follow();
    }
};
