/*
 * Follows the device's network state through QNetworkInformation and emits a signal only when the
 * reachable flag flips.
 */
#include "platform/Reachability.h"

#include "platform/Platform.h"

#include <QNetworkInformation>

namespace {

struct DeviceReachability : Reachability {
    DeviceReachability()
    {
        // Without a backend nothing is connected, and m_reachable keeps its initial true.
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const auto* network = QNetworkInformation::instance();
        const auto follow = [this](QNetworkInformation::Reachability state) {
            // Local, Site and Unknown count as reachable too.
            SetReachable(state != QNetworkInformation::Reachability::Disconnected);
        };
        connect(network, &QNetworkInformation::reachabilityChanged, this, follow);
        // The signal reports later changes only, so the present state is taken once here.
        follow(network->reachability());
    }
};

} // namespace

Reachability& Reachability::Get()
{
    return Platform::Get().Service<Reachability, DeviceReachability>();
}

void Reachability::SetReachable(bool reachable)
{
    if (std::exchange(m_reachable, reachable) != reachable)
        emit changed();
}
