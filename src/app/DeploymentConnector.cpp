#include "app/DeploymentConnector.h"

#include "app/DeploymentFile.h"
#include "app/Log.h"
#include "cloud/FirebaseSetup.h"
#include "local_services/LocalServices.h"
#include "platform/Background.h"
#include "platform/ServiceKey.h"
#include "video_resolution/VideoSettings.h"

namespace {

Task<> UseLocalServices()
{
    // The run's slot for them, which is filled already when they were started ahead of the app.
    auto& services = Platform::Get().Service<std::shared_ptr<LocalServices>>();
    if (!services) {
        const auto options = LocalServices::Options::OfPlatform();
        const auto started = co_await RunInBackground<std::shared_ptr<LocalServices>>(
            [options] { return LocalServices::Start(options); });
        if (!started)
            co_return started.error();
        services = *started;
        qCInfo(logApp).noquote() << "No deployment file: the local services keep their data in"
                                 << options.folder;
    }
    services->Describe(Deployment::Get());
    // They stand in for the video server and for the video site's pictures too.
    VideoSettings::Get().serverUrl = services->VideoOrigin();
    VideoSettings::Get().videoSiteThumbnailHost = services->Origin();
    co_return {};
}

/// A program that starts the app against services of its own, as a test does, hands it their key here. It
/// leaves the environment at once, so that no process that the app starts inherits it.
void TakeServiceKey()
{
    constexpr auto variable = "PAVIRA_SERVICE_KEY";
    const QByteArray key = qgetenv(variable);
    qunsetenv(variable);
    if (key.isEmpty())
        return;
    const Deployment& deployment = Deployment::Get();
    ServiceKey::Get().Set(key, {deployment.firebase.authOrigin, deployment.firebase.tokenOrigin,
                                deployment.firebase.firestoreOrigin, deployment.firebase.storageOrigin,
                                deployment.rest.baseUrl, deployment.calendarOrigin,
                                VideoSettings::Get().serverUrl});
}

} // namespace

Task<CloudConnector::DependencyStatus> DeploymentConnector::CheckAndFixDependencies()
{
    const QFileInfo file(DeploymentFile::Path());
    const bool isDeployed = file.exists() || file.isSymLink();
    Result<> ready;
    if (isDeployed) {
        ready = DeploymentFile::Load(file.filePath());
        TakeServiceKey();
    } else
        ready = co_await UseLocalServices();

    if (ready)
        co_return DependencyStatus::Available;
    qCCritical(logApp) << ready.error();
    co_return isDeployed ? DependencyStatus::UnavailableInvalid : DependencyStatus::UnavailableOther;
}

void DeploymentConnector::CreateClients()
{
    FirebaseSetup::CreateClients();
}
