#pragma once

#include "platform/Behaviour.h"

#include <stdexcept>

/// Finds the one component that serves as a type's service. It owns none of them.
class ServiceLocator
{
public:
    ServiceLocator() = delete;

    /// Registers `object`, or its component of type T. While a service is alive, a later one is ignored.
    template <class T>
    static void AddService(QObject* object)
    {
        if (!object)
            throw std::runtime_error("The requested service is already referenced");
        auto* service = qobject_cast<T*>(object);
        Add(T::staticMetaObject, service ? service : object->findChild<T*>({}, Qt::FindDirectChildrenOnly));
    }

    /// The registered service, or else the first active component of the type. Throws when there is none.
    template <class T>
    static T* GetService(bool createObjectIfNotFound = false)
    {
        if (auto* service = FindService<T>())
            return service;
        if constexpr (std::is_default_constructible_v<T>) {
            if (createObjectIfNotFound)
                return static_cast<T*>(Adopt(T::staticMetaObject, new T));
        }
        throw std::runtime_error(std::string("Can't find requested service, and create new one is set to ") +
                                 (createObjectIfNotFound ? "True" : "False"));
    }

    /// As `GetService`, but null when there is none: for tear-down, and for services a scene may lack.
    template <class T>
    static T* FindService()
    {
        return static_cast<T*>(Find(T::staticMetaObject));
    }

    /// Whether the type has an entry, even one whose service is gone.
    template <class T>
    static bool Exists()
    {
        return Has(T::staticMetaObject);
    }

private:
    static void Add(const QMetaObject& type, QObject* service);
    static QObject* Find(const QMetaObject& type);
    static QObject* Adopt(const QMetaObject& type, QObject* service);
    static bool Has(const QMetaObject& type);
};
