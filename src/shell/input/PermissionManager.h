#pragma once

#include "platform/Behaviour.h"
#include "platform/native/Permissions.h"

/// Asks for the app's permissions one after another, each at most once per scene. A refused one holds the
/// others back until it is granted in the system's settings.
class PermissionManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Start() override { StartCoroutine(AskInTurn()); }

private:
    Routine AskInTurn()
    {
        using namespace Permission;
        auto& permissions = Permissions::Get();
        for (const QString& permission :
             QStringList{microphone, camera, writeStorage, readStorage, phoneState}) {
            if (!permissions.IsGranted(permission))
                (void)co_await permissions.Request(permission);
            while (!permissions.IsGranted(permission))
                (void)co_await WaitForSignal(&permissions, &Permissions::changed);
        }
    }
};
