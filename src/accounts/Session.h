#pragma once

#include "accounts/Auth.h"
#include "accounts/Parent.h"
#include "platform/Platform.h"

/// A shared pointer that belongs to the run, and so is empty at the start of each.
template <class T>
class RunPointer
{
public:
    std::shared_ptr<T> Get() const { return Stored(); }
    explicit operator bool() const { return bool(Stored()); }
    T* operator->() const { return Stored().get(); }
    T& operator*() const { return *Stored(); }

    void operator=(std::shared_ptr<T> record) { Stored() = std::move(record); }
    void operator=(T record) { Stored() = std::make_shared<T>(std::move(record)); }

private:
    static std::shared_ptr<T>& Stored() { return Platform::Get().Service<std::shared_ptr<T>>(); }
};

/// Who is signed in, and who plays. Scene changes and signing out leave it as it is.
class Session
{
public:
    Session() = delete;

    static inline RunPointer<Auth> auth;
    static inline RunPointer<Parent> parent;
    /// The selected child.
    static inline RunPointer<Child> player;
};
