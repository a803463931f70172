#pragma once

#include "cloud/CloudConnector.h"

/// Fills the run's settings from the deployment file or, when there is none, starts the local services.
class DeploymentConnector : public CloudConnector
{
    Q_OBJECT
    QML_ELEMENT

public:
    using CloudConnector::CloudConnector;

    Task<DependencyStatus> CheckAndFixDependencies() override;
    void CreateClients() override;
};
