/*
 * Starts two independent routines, one for the cloud and one for the online services. A failure of
 * the services is only logged, while an unusable cloud also requests a quit.
 */
#include "shell/scenes/GameInitialization.h"

#include "platform/OnlineServices.h"
#include "shell/Log.h"

#include <QMetaEnum>

namespace {

using Status = CloudConnector::DependencyStatus;

// The environment is taken by value, because the routine can outlive the component that passed it.
Routine InitialiseOnlineServices(QString environment)
{
    if (const auto initialised = co_await OnlineServices::Get().Initialize(environment); !initialised)
        qCCritical(logShell) << initialised.error();
}

} // namespace

void GameInitialization::Start()
{
    StartCoroutine(InitialiseCloud());
    // This one may outlast the start scene.
    Platform::Get().routines().Start(InitialiseOnlineServices(environment));
}

Routine GameInitialization::InitialiseCloud()
{
    const auto checked = co_await cloud->CheckAndFixDependencies();
    if (!checked)
        qCCritical(logShell) << checked.error();

    // A check that failed outright counts as UnavailableOther and so takes the quitting branch
    // too.
    if (const Status status = checked.value_or(Status::UnavailableOther); status == Status::Available) {
        cloud->CreateClients();
    } else {
        qCCritical(logShell) << "Could not resolve all Firebase dependencies:"
                             << QMetaEnum::fromType<Status>().valueToKey(int(status));
        Platform::Get().RequestQuit();
    }
    emit initialisationEnd();
}
