/*
 * Keeps game time and real time, and serves frames and alarms with one single-shot timer. `Tick`
 * measures the frame, advances the animations, emits `frame` and ends the alarms that are due.
 * `Schedule` then sets the timer for the next frame, for the nearest alarm, or not at all. Once
 * the clock is stepped, the timer stays off and `Step` calls `Tick`.
 */
#include "platform/Clock.h"

#include "platform/Platform.h"

#include <QAnimationDriver>
#include <QMetaMethod>

namespace {
/// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr double tolerance = 1e-6;
} // namespace

// Hands Qt's animations the game time since they started, in milliseconds, so they slow down and
// pause with it. Starting wakes the clock, which may be at rest with no frame planned.
class Clock::AnimationDriver : public QAnimationDriver
{
public:
    explicit AnimationDriver(Clock* clock) : QAnimationDriver(clock), m_clock(clock) {}
    qint64 elapsed() const override { return qRound64((m_clock->Time() - m_startedAt) * 1000); }

protected:
    void start() override
    {
        m_startedAt = m_clock->Time();
        QAnimationDriver::start();
        m_clock->Wake();
    }

private:
    Clock* m_clock;
    double m_startedAt = 0;
};

struct RunClock : Clock {
    RunClock() : Clock(nullptr) {}
};

Clock::Clock(QObject* parent) : QObject(parent), m_animations(new AnimationDriver(this))
{
    m_wall.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Clock::Tick);
    m_animations->install();
}

Clock::~Clock()
{
    m_animations->uninstall();
}

Clock& Clock::Get()
{
    return Platform::Get().Service<Clock, RunClock>();
}

Clock* Clock::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the object it is given and delete it.
    QJSEngine::setObjectOwnership(&Get(), QJSEngine::CppOwnership);
    return &Get();
}

double Clock::Time() const
{
    // With the scale set to 2 at game time 10 and real time 10, real time 13 gives 10 + 3 * 2 =
    // 16.
    return m_gameAtRescale + (RealTime() - m_realAtRescale) * m_scale;
}

double Clock::RealTime() const
{
    return m_stepped ? *m_stepped : double(m_wall.nsecsElapsed()) / 1e9;
}

QDateTime Clock::Now() const
{
    return m_stepped ? m_steppedEpoch.addMSecs(qRound64(*m_stepped * 1000)) : QDateTime::currentDateTime();
}

void Clock::SetTimeScale(double scale)
{
    scale = std::max(scale, 0.0);
    if (scale == m_scale)
        return;
    // Game time must be taken first, while the old scale and the old real mark still hold;
    // otherwise it would jump.
    m_gameAtRescale = Time();
    m_realAtRescale = RealTime();
    m_scale = scale;
    Wake();
    emit timeScaleChanged();
}

Task<> Clock::After(double seconds, Base base)
{
    const Promise<> promise;
    const auto id = m_nextAlarm++;
    m_alarms.emplace(id, Alarm{Read(base) + seconds, base, promise});
    // Runs whether the wait finishes or is cancelled. The promise may outlive the clock, hence the
    // guarded pointer.
    promise.OnEnd([clock = QPointer(this), id] {
        if (clock)
            clock->m_alarms.erase(id);
    });
    if (!m_awake)
        Schedule();
    return promise.GetTask();
}

void Clock::StopForStepping()
{
    m_stepped = RealTime();
    m_timer.stop();
    SetNow(QDateTime::currentDateTime());
}

void Clock::Step(double seconds)
{
    // The marks are taken before time moves, so the frame measures just this step: 0.5 s at scale
    // 2 gives a delta of 1 and an unscaled delta of 0.5.
    m_gameAtFrame = Time();
    m_realAtFrame = RealTime();
    m_stepped = m_stepped.value() + seconds;
    Tick();
}

void Clock::SetNow(const QDateTime& now)
{
    // Stores the date that belongs to stepped time zero: five seconds in, 12:00:05 is kept as
    // 12:00:00.
    m_steppedEpoch = now.addMSecs(-qRound64(m_stepped.value() * 1000));
}

void Clock::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Clock::frame))
        Wake();
}

bool Clock::WantsFrames() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Clock::frame)) ||
           (m_animations->isRunning() && !IsPaused());
}

void Clock::Wake()
{
    if (m_stepped || std::exchange(m_awake, true))
        return;
    // The time spent at rest is not part of the next frame.
    m_gameAtFrame = Time();
    m_realAtFrame = RealTime();
    m_timer.start(int(frameTime * 1000));
}

void Clock::Schedule()
{
    if (m_stepped)
        return;
    m_awake = WantsFrames();
    double wait = m_awake ? m_realAtFrame + frameTime - RealTime() : qInf();
    for (const auto& [id, alarm] : m_alarms) {
        // A game alarm 3 s away at scale 2 is due in 1.5 real seconds. While paused its pace is 0
        // and it plans no wake-up; `SetTimeScale` wakes the clock later.
        const double pace = alarm.base == Base::Game ? m_scale : 1;
        if (!m_awake && pace > 0)
            wait = std::min(wait, std::max((alarm.due - Read(alarm.base)) / pace, frameTime));
    }
    if (qIsInf(wait))
        m_timer.stop();
    else
        m_timer.start(int(std::clamp(wait, 0.001, 3600.0) * 1000 + 0.5));
}

void Clock::Tick()
{
    const bool wasResting = !m_stepped && !std::exchange(m_awake, true);
    const double game = Time();
    const double real = RealTime();
    m_delta = wasResting ? 0 : game - m_gameAtFrame;
    m_unscaledDelta = wasResting ? 0 : real - m_realAtFrame;
    m_gameAtFrame = game;
    m_realAtFrame = real;

    // Collected before anything runs: finishing a promise erases its alarm from the map, and
    // listeners may add new ones, which then wait for a later tick.
    std::vector<Promise<>> due;
    for (const auto& [id, alarm] : m_alarms) {
        if (alarm.due <= Read(alarm.base) + tolerance)
            due.push_back(alarm.promise);
    }
    if (m_animations->isRunning())
        m_animations->advance();
    emit frame();
    for (const auto& promise : due)
        promise.Finish({});
    Schedule();
}
