/*
 * Restarts a clip found by name and waits until it stops running, with both buttons disabled
 * meanwhile. A scope guard inside the routine enables them again, so they don't depend on the clip
 * reaching its end.
 */
#pragma once

#include "platform/Behaviour.h"

/// Plays an animation, and keeps two buttons disabled while it runs.
class SlidePanels : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* animation MEMBER animation REQUIRED)
    Q_PROPERTY(QQuickItem* firstBtn MEMBER firstBtn REQUIRED)
    Q_PROPERTY(QQuickItem* secondBtn MEMBER secondBtn REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void PlayAnimation(const QString& animationToPlay)
    {
        // The old routine has to go before the new one disables the buttons, or its guard would
        // enable them in mid-animation. An unknown name starts nothing.
        m_doPlayAnimation.Stop();
        if (auto* clip = animation->findChild<QObject*>(animationToPlay))
            m_doPlayAnimation = StartCoroutine(Play(clip));
    }

    /// Holds the clips: QML animations, known by their `objectName`.
    QObject* animation = nullptr;
    QQuickItem* firstBtn = nullptr;
    QQuickItem* secondBtn = nullptr;

private:
    Routine Play(QObject* clip)
    {
        // Comes before the wait, whose first check would otherwise find the clip at rest.
        QMetaObject::invokeMethod(clip, "restart");
        EnableButtons(false);
        const auto release = qScopeGuard([this] { EnableButtons(true); });
        co_await WaitUntil([clip] { return !clip->property("running").toBool(); });
    }

    void EnableButtons(bool enabled)
    {
        // The guard may run during teardown, when the buttons may be gone.
        if (!IsAlive())
            return;
        firstBtn->setEnabled(enabled);
        secondBtn->setEnabled(enabled);
    }

    RoutineHandle m_doPlayAnimation;
};
