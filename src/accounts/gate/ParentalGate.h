#pragma once

#include "accounts/gate/ParentalGateChecker.h"
#include "accounts/gate/ParentalGateData.h"

/// The service that counts the selected child's screen time down and, when it is used up, shows the time-out
/// panel behind the adult's password. It lives for the whole run, in `ParentalGateView`, which builds that
/// panel the first time the gate closes: `timeOutPanelNeeded` asks for it, and the gate shows it once it has
/// come.
///
/// An activity that should not be cut short calls `AddConditionButton`, clears `autoInterrupt`, asks `Check`
/// at each pause, and calls `LeaveActivity` however it ends.
class ParentalGate : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ParentalGateChecker* parentalGateChecker MEMBER parentalGateChecker WRITE
                   SetParentalGateChecker NOTIFY panelsChanged)
    Q_PROPERTY(QQuickItem* timeOutPanel MEMBER timeOutPanel WRITE SetTimeOutPanel NOTIFY panelsChanged)
    Q_PROPERTY(bool autoInterrupt MEMBER autoInterrupt)
    Q_PROPERTY(bool debug MEMBER debug)
    Q_PROPERTY(int extensionMinutes READ ExtensionMinutes NOTIFY extensionMinutesChanged)
    Q_PROPERTY(QString conditionKey READ ConditionKey NOTIFY conditionKeyChanged)

public:
    using Behaviour::Behaviour;

    /// Adopts the records of a freshly loaded child list, completes them and writes them back.
    void CheckFileData(ParentalGateData data);
    /// Sets the countdown from the record of `Session::player`. A child without one has no limit.
    Q_INVOKABLE void SelectPlayer();
    PGChildData* GetPGChildDataByID(const QString& pID, int* index = nullptr);
    void ReplaceTimerMaxValueAtIndex(int pIndex, float pNewTimer);
    /// Puts the countdown into the playing child's record, and saves.
    Q_INVOKABLE void SaveTimer();
    /// Writes every record.
    Q_INVOKABLE void Save();

    Q_INVOKABLE void StartTimer() { SetTimerStarted(true); }
    Q_INVOKABLE void StopTimer();
    /// Stops a running countdown, starts a stopped one.
    Q_INVOKABLE void PauseTimer() { SetTimerStarted(!m_timerStarted); }
    /// Sets the limit and the time left, in seconds.
    Q_INVOKABLE void SetTimer(float pValue) { SetCountdown(pValue, pValue); }
    bool IsTimerStarted() const { return m_timerStarted; }
    /// Seconds left.
    double Countdown() const;
    /// "29:59", "2:29:59" from an hour on, or "OFF" without a limit.
    Q_INVOKABLE QString DisplayCountdown() const;

    /// Closes the gate.
    Q_INVOKABLE void End();
    /// Whether the activity may go on; closes the gate when it may not.
    Q_INVOKABLE bool Check();
    /// Offers the adult a button, with the text of this key, that lets the activity finish.
    Q_INVOKABLE void AddConditionButton(const QString& pText);
    Q_INVOKABLE void RemoveConditionButton() { AddConditionButton({}); }
    /// Takes back the activity's grace, and closes the gate if the time is up.
    Q_INVOKABLE void LeaveActivity();

    // The time-out panel's controls.
    Q_INVOKABLE void WaitConditionCompleted();
    Q_INVOKABLE void SliderValueChanged(int minutes);
    Q_INVOKABLE void ExtendTimer();
    int ExtensionMinutes() const { return m_extensionMinutes; }
    /// Empty while there is no condition button.
    QString ConditionKey() const { return m_conditionKey; }

    void SetParentalGateChecker(ParentalGateChecker* checker);
    void SetTimeOutPanel(QQuickItem* panel);

    /// Both null until the gate first closes.
    ParentalGateChecker* parentalGateChecker = nullptr;
    QQuickItem* timeOutPanel = nullptr;
    /// The gate closes the moment the time is up, rather than at the next `Check`.
    bool autoInterrupt = true;
    /// The adult has let the activity finish.
    bool WaitingCondition = false;
    /// Every child starts with 30 s.
    bool debug = false;

signals:
    /// At each whole second of the countdown, and when it is set.
    void countdownChanged();
    /// By `StopTimer`: the child has stopped playing.
    void timerStopped();
    void extensionMinutesChanged();
    void conditionKeyChanged();
    void panelsChanged();
    /// The gate has closed before its panel and lock were given.
    void timeOutPanelNeeded();

protected:
    void Awake() override;
    void OnDestroy() override { SaveTimer(); }

private:
    static constexpr int defaultExtension = 15;

    bool IsTimeUp() const { return m_timerMaxValue != 0 && Countdown() <= 0 && !m_timerStarted; }
    void SetCountdown(float limit, double seconds);
    void SetTimerStarted(bool started);
    void FollowApplication(Qt::ApplicationState state);
    /// Counts on from `seconds`, if there is anything to count.
    void Rearm(double seconds);
    Routine Count();
    PGChildData* StoreCountdown();
    /// Shows the panel and locks it, if the gate is closing and both are there.
    void ShowTimeOut();
    void HideTimeOut();

    std::optional<ParentalGateData> m_data;
    QString m_playingChild;
    float m_timerMaxValue = 3600;
    double m_countdown = 3600;
    /// The game time at which `m_countdown` was left; absent while nothing is counted.
    std::optional<double> m_countingSince;
    RoutineHandle m_counting;
    bool m_timerStarted = false;
    bool m_inBackground = false;
    int m_extensionMinutes = defaultExtension;
    QString m_conditionKey;
    bool m_closing = false;
};
