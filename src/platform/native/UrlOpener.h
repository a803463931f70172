#pragma once

#include "platform/Platform.h"

#include <QDesktopServices>
#include <QUrl>

/// Hands an address to the app that the device has for it.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    static UrlOpener& Get() { return Platform::Get().Service<UrlOpener>(); }

    virtual bool Open(const QUrl& address) { return QDesktopServices::openUrl(address); }
};
