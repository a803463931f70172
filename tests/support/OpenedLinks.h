#pragma once

#include "platform/native/UrlOpener.h"

#include <QStringList>

/// Keeps the addresses that the app would open in the device's browser.
struct OpenedLinks : UrlOpener {
    bool Open(const QUrl& address) override
    {
        opened << address.toString();
        return true;
    }
    QStringList opened;
};
