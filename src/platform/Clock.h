#pragma once

#include "platform/Task.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QTimer>

#include <map>

/// The app's one source of time: frames, game time, real time and the date. It drives QML animations too, on
/// game time. Frames come only while something listens to `frame` or an animation runs.
class Clock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double timeScale READ TimeScale WRITE SetTimeScale NOTIFY timeScaleChanged)
    Q_PROPERTY(bool paused READ IsPaused NOTIFY timeScaleChanged)

public:
    enum class Base { Game, Real };
    static constexpr double frameTime = 1.0 / 60;

    ~Clock() override;
    static Clock& Get();
    static Clock* create(QQmlEngine*, QJSEngine*);

    /// Seconds since the start, at the pace of the time scale.
    double Time() const;
    double RealTime() const;
    /// Game seconds between the last frame and this one.
    double DeltaTime() const { return m_delta; }
    double UnscaledDeltaTime() const { return m_unscaledDelta; }
    /// The device's local date and time.
    QDateTime Now() const;

    double TimeScale() const { return m_scale; }
    void SetTimeScale(double scale);
    bool IsPaused() const { return m_scale == 0; }

    /// Ends in the first frame at least `seconds` from now. No frames are spent on the wait.
    Task<> After(double seconds, Base base);

    /// From now on time passes only in `Step`.
    void StopForStepping();
    /// Runs one frame, `seconds` after the last.
    void Step(double seconds = frameTime);
    /// Sets the date of a stepped clock; it goes on from there.
    void SetNow(const QDateTime& now);
    /// Whether something wants each frame: a routine, or an animation, even one that changes nothing on
    /// screen.
    bool WantsFrames() const;
    /// Whether any frame or wake-up is due.
    bool IsResting() const { return !WantsFrames() && m_alarms.empty(); }

signals:
    void frame();
    void timeScaleChanged();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    class AnimationDriver;
    struct Alarm {
        double due;
        Base base;
        Promise<> promise;
    };

    // QML would make a clock of its own if it could construct one.
    explicit Clock(QObject* parent);
    friend struct RunClock;

    double Read(Base base) const { return base == Base::Game ? Time() : RealTime(); }
    void Wake();
    void Schedule();
    void Tick();

    QElapsedTimer m_wall;
    QTimer m_timer;
    AnimationDriver* m_animations;
    std::map<quint64, Alarm> m_alarms;
    quint64 m_nextAlarm = 0;
    std::optional<double> m_stepped;
    QDateTime m_steppedEpoch;
    double m_scale = 1;
    double m_gameAtRescale = 0;
    double m_realAtRescale = 0;
    double m_gameAtFrame = 0;
    double m_realAtFrame = 0;
    double m_delta = 0;
    double m_unscaledDelta = 0;
    bool m_awake = false;
};
