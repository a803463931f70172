#pragma once

#include "platform/Task.h"

/// The device's store for secrets.
class KeyStore
{
public:
    virtual ~KeyStore() = default;
    static KeyStore& Get();

    /// Empty when nothing is stored under the name; an error when the device has no key store.
    virtual Task<QByteArray> Read(QString name) = 0;
    virtual Task<> Write(QString name, QByteArray secret) = 0;
};

/// The desktop's secret service.
class SystemKeyStore : public KeyStore
{
public:
    Task<QByteArray> Read(QString name) override;
    Task<> Write(QString name, QByteArray secret) override;
};
