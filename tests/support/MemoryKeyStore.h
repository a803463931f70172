/*
 * Keeps secrets in a hash that a test can fill, inspect and switch off.
 */
#pragma once

#include "platform/KeyStore.h"

#include <QHash>

class MemoryKeyStore : public KeyStore
{
public:
    Task<QByteArray> Read(QString name) override
    {
        if (!available)
            co_return Error{"The key store is not available"};
        /* A name that was never written gives an empty array, not an error. */
        co_return secrets.value(name);
    }

    Task<> Write(QString name, QByteArray secret) override
    {
        secrets[name] = secret;
        co_return {};
    }

    QHash<QString, QByteArray> secrets;
    bool available = true;
};
