/*
 * Implements timed callbacks, value fades, text forms of dates and small text checks. The public
 * fade functions differ only in the clock that they hand to one shared coroutine, which waits for
 * the delay, reports a value each frame and ends on the exact target. The owner passed in starts
 * the routine, and the returned handle stands for it.
 */
#include "foundation/Extension.h"

#include "platform/Clock.h"

#include <QRegularExpression>

#include <numbers>

namespace {

const QString timestampPrefix = "Timestamp: ";
const QString generalDateFormat = "M/d/yyyy h:mm:ss AP";

struct Fade {
    double startValue;
    double endValue;
    double duration;
    double delay;
    FadeMode mode;
    std::function<void(double)> onValueChange;
    std::function<void()> onEnd;
};

// Turns the elapsed share of the time, from 0 to 1, into the share of the way. At half time Linear
// gives 0.5, Accelerating 0.29 and Decelerating 0.71.
double Weight(FadeMode mode, double t)
{
    switch (mode) {
    case FadeMode::Linear:
        return t;
    case FadeMode::Accelerating:
        return 1 - std::cos(t * std::numbers::pi / 2);
    case FadeMode::Decelerating:
        return std::sin(t * std::numbers::pi / 2);
    case FadeMode::Curve:
        break;
    }
    return 0;
}

// The fade is taken by value because the coroutine outlives the call that starts it; a reference
// would dangle after the first wait.
Routine Run(Fade fade, double (Clock::*now)() const)
{
    if (fade.delay > 0)
        co_await WaitForSeconds(fade.delay);

    // Read after the delay, so that the wait does not count as part of the fade.
    const double start = (Clock::Get().*now)();
    // With a duration of 0 the body never runs, so nothing is divided by zero and only the end
    // value is reported.
    for (double elapsed = 0; elapsed < fade.duration; elapsed = (Clock::Get().*now)() - start) {
        fade.onValueChange(
            std::lerp(fade.startValue, fade.endValue, Weight(fade.mode, elapsed / fade.duration)));
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so the exact end value needs its own call. It
    // comes before onEnd, which may be empty and would throw if called then.
    fade.onValueChange(fade.endValue);
    if (fade.onEnd)
        fade.onEnd();
}

Routine RunAfter(double delay, std::function<void()> action)
{
    co_await WaitForSeconds(delay);
    action();
}

} // namespace

RoutineHandle Extension::StartDelayedCoroutine(Behaviour* owner, double delay, std::function<void()> onEnd)
{
    return owner->StartCoroutine(RunAfter(delay, std::move(onEnd)));
}

RoutineHandle Extension::StartFadeCoroutine(Behaviour* owner, double startValue, double endValue,
                                            double duration, double delay, FadeMode fadeMode,
                                            std::function<void(double)> onValueChange,
                                            std::function<void()> onEnd)
{
    return owner->StartCoroutine(
        Run({startValue, endValue, duration, delay, fadeMode, onValueChange, onEnd}, &Clock::Time));
}

RoutineHandle Extension::StartFadeUnscaledCoroutine(Behaviour* owner, double startValue, double endValue,
                                                    double duration, double delay, FadeMode fadeMode,
                                                    std::function<void(double)> onValueChange,
                                                    std::function<void()> onEnd)
{
    return owner->StartCoroutine(
        Run({startValue, endValue, duration, delay, fadeMode, onValueChange, onEnd}, &Clock::RealTime));
}

void Extension::DestroyChild(QQuickItem* container, int startIndex)
{
    if (!container)
        return;
    // The list is a copy, so destroying a child cannot disturb the loop.
    for (auto* child : container->childItems().mid(startIndex))
        Behaviour::Destroy(child);
}

QString Extension::ToFirebaseTimestamp(const QDateTime& date)
{
    return timestampPrefix + QLocale::c().toString(date, generalDateFormat);
}

Result<QDateTime> Extension::FromFirebaseTimestamp(const QString& text)
{
    // The C locale keeps the form the same whatever the language of the device.
    const QDateTime date = QLocale::c().toDateTime(text.mid(timestampPrefix.size()), generalDateFormat);
    if (!date.isValid())
        return Error{"Not a birthday date text", Error::Kind::DataProcessing};
    return date;
}

// The set of letters and digits is put in by arg at each %1. The bare %& stays as it is, since no
// digit follows the sign.
bool Extension::ValidEmail(const QString& text)
{
    // Letters, marks and digits of any script, as names are written in French and in Hebrew; before the "@"
    // also every sign that an address may hold unquoted, as in o'brien or a+news. The ends are \A and \z,
    // since $ would also pass a final line break.
    static const QRegularExpression pattern(
        QString(R"(\A[%1.!#$%&'*+/=?^`{|}~]+@[%1]+(\.[%1]+)+\z)").arg(R"(\p{L}\p{M}\p{Nd}\p{Pc}\-)"));
    return pattern.match(text).hasMatch();
}

QString Extension::FirstCharToUpper(const QString& text)
{
    return text.isEmpty() ? QString() : QLocale().toUpper(text.left(1)) + text.mid(1);
}

bool DateTimeUtility::IsBewteenTwoDates(const QDateTime& date, const QDateTime& start, const QDateTime& end)
{
    // Relabels the clock values as UTC without converting them, so 10:00 in Paris and 10:00 in New
    // York compare as equal.
    const auto face = [](const QDateTime& moment) {
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    };
    return face(start) <= face(date) && face(date) <= face(end);
}
