/*
 * Runs the playing child's countdown and brings up the time-out panel and lock when it ends. The
 * remaining time is not ticked down: it is computed from a stored number of seconds and the moment
 * counting began, and every change of state goes through `Rearm` or clears both by hand. Records
 * must be loaded before a player is selected, since selecting copies the child's limit and time
 * into the countdown. Stopping, going to the background, reaching zero and extending write the
 * countdown back to the record.
 */
#include "accounts/gate/ParentalGate.h"

#include "foundation/ServiceLocator.h"
#include "platform/Clock.h"

void ParentalGate::CheckFileData(ParentalGateData data)
{
    m_data = std::move(data);
    m_data->Init();
    Save();
}

void ParentalGate::SelectPlayer()
{
    constexpr double debugTime = 30;
    PGChildData none;
    auto* record = m_data ? m_data->GetCurrentPGChildData() : nullptr;
    if (!record) {
        qCWarning(logAccounts) << "something went wrong with the selected player";
        // The empty record has a limit of 0, so a child without a record plays with no countdown.
        record = &none;
    }
    record->Select();
    m_playingChild = record->id;
    SetCountdown(record->timerMaxValue, debug ? debugTime : record->remainingTime);
}

PGChildData* ParentalGate::GetPGChildDataByID(const QString& pID, int* index)
{
    if (m_data)
        return m_data->GetPGChildDataByID(pID, index);
    qCWarning(logAccounts) << "something went wrong with the PGChildData list";
    return ParentalGateData().GetPGChildDataByID(pID, index);
}

void ParentalGate::ReplaceTimerMaxValueAtIndex(int pIndex, float pNewTimer)
{
    if (m_data)
        m_data->ReplaceTimerMaxValueAtIndex(pIndex, pNewTimer);
}

void ParentalGate::SaveTimer()
{
    if (StoreCountdown())
        Save();
}

void ParentalGate::Save()
{
    if (!m_data)
        return;
    m_data->Save();
    qCInfo(logAccounts) << "Saving the screen time of" << m_data->pgChildDatas.size() << "children";
    // Loops over a copy, so that a change to the list while the saves start cannot upset the loop.
    for (const auto& record : QList(m_data->pgChildDatas))
        Platform::Get().routines().Start(record.SaveData());
}

void ParentalGate::StopTimer()
{
    // Must come before the child's id is cleared, as the id is what finds the record to store
    // into.
    SaveTimer();
    SetTimerStarted(false);
    // Records loaded later, perhaps on another day, must not be given this countdown.
    m_playingChild.clear();
    emit timerStopped();
}

double ParentalGate::Countdown() const
{
    // With 90 seconds stored at time 1000, time 1012.5 gives 77.5. While nothing is counting, the
    // stored value stands.
    return std::max(0.0, m_countdown - (m_countingSince ? Clock::Get().Time() - *m_countingSince : 0));
}

QString ParentalGate::DisplayCountdown() const
{
    if (m_timerMaxValue == 0)
        return "OFF";
    // A limit may reach hours, which show when there are any.
    const int seconds = int(std::min(Countdown(), 1e9));
    // 3725 seconds read "1:02:05", and 125 read "02:05".
    if (seconds >= 3600)
        return QString::asprintf("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

void ParentalGate::End()
{
    autoInterrupt = true;
    SliderValueChanged(defaultExtension);
    WaitingCondition = false;
    // Set before the signal, because a scene may create the panels while handling it. Their
    // setters then show the time-out at once, and the call below finds nothing left to do.
    m_closing = true;
    if (!timeOutPanel || !parentalGateChecker)
        emit timeOutPanelNeeded();
    ShowTimeOut();
}

void ParentalGate::SetParentalGateChecker(ParentalGateChecker* checker)
{
    if (std::exchange(parentalGateChecker, checker) == checker)
        return;
    emit panelsChanged();
    ShowTimeOut();
}

void ParentalGate::SetTimeOutPanel(QQuickItem* panel)
{
    if (std::exchange(timeOutPanel, panel) == panel)
        return;
    emit panelsChanged();
    ShowTimeOut();
}

void ParentalGate::ShowTimeOut()
{
    // The panel and the checker can arrive in either order; whichever comes second completes the
    // time-out.
    if (!m_closing || !timeOutPanel || !parentalGateChecker)
        return;
    m_closing = false;
    timeOutPanel->setVisible(true);
    parentalGateChecker->Lock();
}

void ParentalGate::HideTimeOut()
{
    m_closing = false;
    if (timeOutPanel)
        timeOutPanel->setVisible(false);
}

// True lets the activity go on. A pending condition puts the time-out off until `LeaveActivity`
// clears it.
bool ParentalGate::Check()
{
    if (WaitingCondition || !IsTimeUp())
        return true;
    End();
    return false;
}

void ParentalGate::AddConditionButton(const QString& pText)
{
    Assign(m_conditionKey, pText, &ParentalGate::conditionKeyChanged);
}

void ParentalGate::LeaveActivity()
{
    autoInterrupt = true;
    WaitingCondition = false;
    RemoveConditionButton();
    // Skipped when a time-out is already pending or on screen, so that it is not started twice.
    if (IsAlive() && !m_closing && !(timeOutPanel && timeOutPanel->isVisible()))
        Check();
}

void ParentalGate::WaitConditionCompleted()
{
    WaitingCondition = true;
    RemoveConditionButton();
    HideTimeOut();
}

void ParentalGate::SliderValueChanged(int minutes)
{
    Assign(m_extensionMinutes, minutes, &ParentalGate::extensionMinutesChanged);
}

void ParentalGate::ExtendTimer()
{
    // An extension replaces the countdown and leaves the daily limit alone: 10 minutes give 600
    // seconds.
    SetCountdown(m_timerMaxValue, m_extensionMinutes * 60);
    const auto* record = StoreCountdown();
    if (record && Session::parent->HasChild(record->id))
        Platform::Get().routines().Start(record->SaveData());
    StartTimer();
    HideTimeOut();
}

void ParentalGate::Awake()
{
    ServiceLocator::AddService<ParentalGate>(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ParentalGate::FollowApplication);
}

void ParentalGate::SetCountdown(float limit, double seconds)
{
    // The limit goes first, since `Rearm` reads it to decide whether to count at all.
    m_timerMaxValue = limit;
    Rearm(seconds);
    emit countdownChanged();
}

void ParentalGate::SetTimerStarted(bool started)
{
    m_timerStarted = started;
    Rearm(Countdown());
}

void ParentalGate::FollowApplication(Qt::ApplicationState state)
{
    const bool inBackground = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    // The background flag has already changed, so this freezes the time on leaving and resumes
    // from the same value on return. Time in the background costs nothing.
    Rearm(Countdown());
    if (inBackground)
        SaveTimer();
}

void ParentalGate::Rearm(double seconds)
{
    // Callers pass `Countdown()` to keep the time: it is worked out before the start moment is
    // reset here, so the seconds already played are not lost.
    m_countdown = seconds;
    m_counting.Stop();
    m_countingSince.reset();
    if (m_timerStarted && m_timerMaxValue != 0 && !m_inBackground) {
        m_countingSince = Clock::Get().Time();
        m_counting = StartCoroutine(Count());
    }
}

Routine ParentalGate::Count()
{
    // Wakes only when the label would change, so that a screen at rest stays at rest.
    do {
        // From 77.5 the first wait is half a second, up to the next whole second.
        co_await WaitForSeconds(std::fmod(Countdown(), 1));
        emit countdownChanged();
    } while (Countdown() > 0);

    qCInfo(logAccounts) << "reach 0";
    // Reset by hand, as `SetTimerStarted` would go through `Rearm` and stop the very coroutine
    // that is running here.
    m_timerStarted = false;
    m_countdown = 0;
    m_countingSince.reset();
    SaveTimer(); // Or killing the app would win the time back.
    if (autoInterrupt) {
        qCInfo(logAccounts) << "block";
        End();
    }
}

PGChildData* ParentalGate::StoreCountdown()
{
    // Found by id each time, so no pointer into the records is kept while they may be replaced.
    auto* record = m_data ? m_data->GetPGChildDataByID(m_playingChild) : nullptr;
    if (record)
        record->remainingTime = float(Countdown());
    return record;
}
