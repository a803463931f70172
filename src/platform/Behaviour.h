#pragma once

#include "platform/Wait.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

/// The base of every component: an object declared inside the item it serves.
///
/// It is active while it is enabled and its item is effectively visible; one without an item always is.
/// Its routines stop when it stops being active. An exception that leaves a step is logged.
class Behaviour : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    explicit Behaviour(QObject* parent = nullptr);
    ~Behaviour() override;

    /// Every component that exists, oldest first.
    static const QList<Behaviour*>& All();

    QQuickItem* Item() const { return qobject_cast<QQuickItem*>(parent()); }
    /// Shows or hides the item.
    void SetActive(bool active);
    bool IsActive() const;
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// False once `OnDestroy` has run.
    bool IsAlive() const { return !m_destroyed; }

    /// Runs the routine up to its first wait. An inactive component runs nothing and logs a warning.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines() { m_routines.StopAll(); }

    /// Runs `Awake` now if it is still to come, for one who finds the component while its scene is being
    /// made.
    void EnsureAwake();
    /// Takes a component made in C++ through `Awake`, `OnEnable` and `Start`, once its fields are set.
    void Launch();
    /// Runs the last steps. QML does this by itself; call it before deleting a component made in C++.
    void Shutdown();
    /// Shuts down every component inside the item at once, and deletes the item later.
    static void Destroy(QQuickItem* item);

signals:
    void enabledChanged();

protected:
    /// Once, when the properties are set, whether active or not.
    virtual void Awake() {}
    /// Each time it becomes active; the first time, after the `Awake` of all that was made with it.
    virtual void OnEnable() {}
    /// Once, shortly after the first `OnEnable`, when the whole scene stands.
    virtual void Start() {}
    /// Every frame while active, after `SetUpdating(true)`. Switch it off when there is nothing to do.
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void SetUpdating(bool updating);

    /// Sets a property's member and, if that changed it, emits its signal.
    template <class Self, class T>
    void Assign(T& member, std::type_identity_t<T> value, void (Self::*changed)())
    {
        if (member == value)
            return;
        member = std::move(value);
        emit(static_cast<Self*>(this)->*changed)();
    }

    void classBegin() override;
    void componentComplete() override { EnsureAwake(); }

private:
    Q_SLOT void FollowItem();
    Q_SLOT void LeaveScene() { Shutdown(); }
    void Refresh();
    void StartOnce();
    void FollowFrames();
    void Run(void (Behaviour::*step)());

    RoutineScope m_routines;
    QMetaObject::Connection m_frames;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_following = false;
    bool m_wasActive = false;
    bool m_started = false;
    bool m_updating = false;
    bool m_destroyed = false;
};
