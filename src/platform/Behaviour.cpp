/*
 * Takes a component through its life, from `Awake` to `OnDestroy`. QML enters through `classBegin`
 * and `componentComplete`, C++ through `Launch`, and both meet in `FollowItem`. From then on
 * `Refresh` compares the remembered activity with the present one and runs `OnEnable` or
 * `OnDisable` when they differ. `Shutdown` ends it for good.
 */
#include "platform/Behaviour.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <QQmlComponent>

namespace {
QList<Behaviour*> behaviours;
}

Behaviour::Behaviour(QObject* parent) : QObject(parent)
{
    behaviours.append(this);
}

Behaviour::~Behaviour()
{
    behaviours.removeOne(this);
}

const QList<Behaviour*>& Behaviour::All()
{
    return behaviours;
}

void Behaviour::SetActive(bool active)
{
    if (auto* item = Item())
        item->setVisible(active);
}

bool Behaviour::IsActive() const
{
    const auto* item = Item();
    return m_enabled && !m_destroyed && (!item || item->isVisible());
}

void Behaviour::SetEnabled(bool enabled)
{
    Assign(m_enabled, enabled, &Behaviour::enabledChanged);
    Refresh();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine)
{
    if (IsActive())
        return m_routines.Start(std::move(routine));
    qCWarning(logPlatform) << metaObject()->className() << "is inactive and cannot start a routine";
    return {};
}

void Behaviour::EnsureAwake()
{
    // The flag is set before the call, so an `Awake` that leads back here does not run twice.
    if (!m_destroyed && !std::exchange(m_awake, true))
        Run(&Behaviour::Awake);
}

void Behaviour::Launch()
{
    EnsureAwake();
    FollowItem();
    StartOnce();
}

void Behaviour::Shutdown()
{
    if (std::exchange(m_destroyed, true))
        return;
    // `m_destroyed` already makes the component inactive, so this runs `OnDisable` where it is
    // due, ahead of `OnDestroy`.
    Refresh();
    m_routines.StopAll();
    if (m_awake)
        Run(&Behaviour::OnDestroy);
}

void Behaviour::Destroy(QQuickItem* item)
{
    for (auto* behaviour : item->findChildren<Behaviour*>())
        behaviour->Shutdown();
    item->setVisible(false);
    item->deleteLater();
}

void Behaviour::SetUpdating(bool updating)
{
    m_updating = updating;
    FollowFrames();
}

void Behaviour::classBegin()
{
    // These two come while the whole scene is intact, which neither a constructor nor a destructor can offer.
    const auto* component = qmlAttachedPropertiesObject<QQmlComponent>(this);
    // The attached object is known here only as a QObject, so its signals and these slots must be
    // named as strings.
    connect(component, SIGNAL(completed()), SLOT(FollowItem()));
    connect(component, SIGNAL(destruction()), SLOT(LeaveScene()));
}

void Behaviour::FollowItem()
{
    if (std::exchange(m_following, true))
        return;
    if (auto* item = Item())
        connect(item, &QQuickItem::visibleChanged, this, &Behaviour::Refresh);
    if (parent())
        connect(parent(), &QObject::destroyed, this, &Behaviour::Shutdown);
    Refresh();
}

void Behaviour::Refresh()
{
    if (!m_following || m_wasActive == IsActive())
        return;
    // The new state is recorded before the hooks run, so a hook that changes the activity again
    // enters `Refresh` with a true picture.
    m_wasActive = !m_wasActive;
    FollowFrames();
    if (m_wasActive) {
        // Queued, so that the rest of the scene can be enabled first. If the component is hidden
        // before the call arrives, `StartOnce` leaves `m_started` unset and the next activation
        // queues it again.
        if (!m_started)
            QMetaObject::invokeMethod(this, &Behaviour::StartOnce, Qt::QueuedConnection);
        Run(&Behaviour::OnEnable);
    } else {
        m_routines.StopAll();
        Run(&Behaviour::OnDisable);
    }
}

void Behaviour::StartOnce()
{
    if (!IsActive() || std::exchange(m_started, true))
        return;
    FollowFrames();
    Run(&Behaviour::Start);
}

void Behaviour::FollowFrames()
{
    if (!m_updating || !m_started || !m_wasActive)
        disconnect(std::exchange(m_frames, {}));
    else if (!m_frames)
        m_frames = connect(&Clock::Get(), &Clock::frame, this, [this] { Run(&Behaviour::Update); });
}

void Behaviour::Run(void (Behaviour::*step)())
{
    try {
        (this->*step)();
    } catch (const std::exception& exception) {
        qCCritical(logPlatform) << exception.what();
    }
}
