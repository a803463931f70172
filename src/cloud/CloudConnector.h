#pragma once

#include "platform/Task.h"

#include <QQmlEngine>

/// How start-up reaches the cloud, whichever deployment stands behind it.
class CloudConnector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface")

public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavilableMissing, // Firebase spells it so.
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther,
    };
    Q_ENUM(DependencyStatus)

    using QObject::QObject;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// Fills `FirebaseSetup`. Called once, after an `Available` status.
    virtual void CreateClients() = 0;
};
