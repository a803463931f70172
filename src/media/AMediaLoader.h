#pragma once

#include "platform/Behaviour.h"

/// The base of the components that fetch one medium at a time: the newest request replaces any earlier one,
/// waits while the component is inactive, and is dropped if the component is hidden before it ends. That
/// counts as a failure, so that the screen, when it comes back, shows a stand-in rather than a blank.
class AMediaLoader : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString url READ URL WRITE SetURL)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY statusChanged)

public:
    using Behaviour::Behaviour;

    QString URL() const { return m_url; }
    /// Drops the medium and loads this one; an empty URL only drops it.
    void SetURL(const QString& url);
    bool IsLoading() const { return m_status == Status::Loading; }
    bool HasFailed() const { return m_status == Status::Failed; }

signals:
    void statusChanged();

protected:
    /// Does the work of `SetURL`, which waits until the scene has set all the properties.
    virtual void FollowURL() = 0;
    void Request(Routine load);
    /// Drops the request, whether it waits or runs.
    void Abandon();
    /// The running request logs why it failed.
    void Fail(const QString& reason);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { EndLoading(Status::Failed); }

private:
    enum class Status { Idle, Loading, Failed };

    Routine Follow(Routine load);
    void EndLoading(Status outcome);

    QString m_url;
    bool m_ready = false;
    std::optional<Routine> m_waiting;
    RoutineHandle m_running;
    Status m_status = Status::Idle;
};
