#pragma once

#include "platform/Platform.h"

/// The start-up step of a device's own online services. A desktop has none.
class OnlineServices
{
public:
    virtual ~OnlineServices() = default;
    static OnlineServices& Get() { return Platform::Get().Service<OnlineServices>(); }

    virtual Task<> Initialize(QString /*environment*/) { co_return {}; }
};
