/*
 * Gives QML the deployment's REST base address and paths as read-only properties of a singleton,
 * each fetched from Deployment::Get() when it is read.
 */
#pragma once

#include "platform/Deployment.h"

#include <QQmlEngine>

/// The deployment's REST addresses, for the requests that a scene declares.
class RestEndpoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString baseUrl READ BaseUrl CONSTANT)
    Q_PROPERTY(QString updateEmail READ UpdateEmail CONSTANT)
    Q_PROPERTY(QString updatePassword READ UpdatePassword CONSTANT)
    Q_PROPERTY(QString contact READ Contact CONSTANT)
    Q_PROPERTY(QString notices READ Notices CONSTANT)
    Q_PROPERTY(QString banners READ Banners CONSTANT)

public:
    using QObject::QObject;

    // The properties are CONSTANT, so a binding does not follow a later change: the deployment has
    // to be settled before a scene reads them.
    QString BaseUrl() const { return Deployment::Get().rest.baseUrl; }
    // This getter and those below return the path alone, without joining it to the base address.
    QString UpdateEmail() const { return Deployment::Get().rest.updateEmailPath; }
    QString UpdatePassword() const { return Deployment::Get().rest.updatePasswordPath; }
    QString Contact() const { return Deployment::Get().rest.contactPath; }
    QString Notices() const { return Deployment::Get().rest.noticesPath; }
    QString Banners() const { return Deployment::Get().rest.bannersPath; }
};
