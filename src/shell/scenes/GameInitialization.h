#pragma once

#include "cloud/CloudConnector.h"
#include "platform/Behaviour.h"

/// Readies the cloud clients and the device's online services, side by side. When the cloud cannot be used it
/// asks the app to quit.
class GameInitialization : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CloudConnector* cloud MEMBER cloud REQUIRED)
    Q_PROPERTY(QString environment MEMBER environment)

public:
    using Behaviour::Behaviour;

    CloudConnector* cloud = nullptr;
    QString environment = "production";

signals:
    /// The dependency check has been handled, whatever it said.
    void initialisationEnd();

protected:
    void Start() override;

private:
    Routine InitialiseCloud();
};
