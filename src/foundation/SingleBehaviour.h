#pragma once

#include "platform/Behaviour.h"

/// The base of a component of which only one may live. A later duplicate destroys its own item.
///
///     explicit Hub(QObject* parent = nullptr) : SingleBehaviour(staticMetaObject, parent) {}
///     static Hub* Instance() { return InstanceOf<Hub>(); }
class SingleBehaviour : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool dontDestroyOnLoad MEMBER dontDestroyOnLoad)

public:
    /// Runs `InternalAwake`, once.
    void Init();

    /// The instance outlives its scene.
    bool dontDestroyOnLoad = false;

protected:
    SingleBehaviour(const QMetaObject& type, QObject* parent) : Behaviour(parent), m_type(type) {}

    /// The instance, active or not, initialised now if need be; null when there is none.
    template <class T>
    static T* InstanceOf()
    {
        auto* instance = Oldest(T::staticMetaObject);
        if (instance)
            instance->Init();
        return static_cast<T*>(instance);
    }

    virtual void InternalAwake() = 0;
    virtual void InternalOnDestroy() = 0;

    void Awake() override;
    void OnDestroy() final;

private:
    static SingleBehaviour* Oldest(const QMetaObject& type);

    const QMetaObject& m_type;
    bool m_isInitialized = false;
};
