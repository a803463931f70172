/*
 * Maps each type's meta-object to its service in a registry held by the platform. `Find` answers
 * from this table while the entry is live; otherwise it searches the behaviours and registers the
 * first active match through `Add`. `Adopt` parents a service made on demand to the registry.
 */
#include "foundation/ServiceLocator.h"

#include "platform/Platform.h"

namespace {

struct Registry {
    QHash<const QMetaObject*, QPointer<QObject>> services;
    QObject created; ///< The parent of the services that a lookup had to make.
};

Registry& registry()
{
    return Platform::Get().Service<Registry>();
}

bool IsLive(const QObject* service)
{
    const auto* behaviour = qobject_cast<const Behaviour*>(service);
    return service && (!behaviour || behaviour->IsAlive());
}

} // namespace

void ServiceLocator::Add(const QMetaObject& type, QObject* service)
{
    auto& entry = registry().services[&type];
    if (!IsLive(entry))
        entry = service;
}

QObject* ServiceLocator::Find(const QMetaObject& type)
{
    auto& services = registry().services;
    if (QObject* service = services.value(&type); IsLive(service))
        return service;

    // Dropped before the search, so that after a failed lookup `Has` returns false.
    services.remove(&type);
    for (auto* behaviour : Behaviour::All()) {
        if (type.cast(behaviour) && behaviour->IsActive()) {
            behaviour->EnsureAwake();
            Add(type, behaviour);
            return behaviour;
        }
    }
    return nullptr;
}

QObject* ServiceLocator::Adopt(const QMetaObject& type, QObject* service)
{
    service->setParent(&registry().created);
    service->setObjectName(type.className());
    // Registered before `Launch`, so that a lookup made during the launch finds this object.
    Add(type, service);
    if (auto* behaviour = qobject_cast<Behaviour*>(service))
        behaviour->Launch();
    return service;
}

bool ServiceLocator::Has(const QMetaObject& type)
{
    return registry().services.contains(&type);
}
