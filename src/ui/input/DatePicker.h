#pragma once

#include "platform/Behaviour.h"

#include <QDateTime>

/// A date of birth within the last hundred years, stepped by day, month and year. `DatePickerView` shows it.
class DatePicker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dayText READ DayText NOTIFY changed)
    Q_PROPERTY(QString monthText READ MonthText NOTIFY changed)
    Q_PROPERTY(QString yearText READ YearText NOTIFY changed)
    Q_PROPERTY(bool dayCanRise READ DayCanRise NOTIFY changed)
    Q_PROPERTY(bool dayCanFall READ DayCanFall NOTIFY changed)
    Q_PROPERTY(bool monthCanRise READ MonthCanRise NOTIFY changed)
    Q_PROPERTY(bool monthCanFall READ MonthCanFall NOTIFY changed)
    Q_PROPERTY(bool yearCanRise READ YearCanRise NOTIFY changed)
    Q_PROPERTY(bool yearCanFall READ YearCanFall NOTIFY changed)
    Q_PROPERTY(bool chosen READ Chosen NOTIFY changed)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void SetDate(const QDateTime& pDate);
    Q_INVOKABLE void SetTodayDate();
    /// Shows the birthday of a child who turns six today, as a start that nobody has chosen. It is where the
    /// picker starts.
    Q_INVOKABLE void SetUnchosenDate();
    /// Whether the date was set or stepped, rather than left at its start.
    bool Chosen() const { return m_chosen; }
    /// At midnight, local time.
    Q_INVOKABLE QDateTime GetDate() const { return m_date.startOfDay(); }

    Q_INVOKABLE void AddDay(int pValue) { Choose(m_date.year(), m_date.month(), m_date.day() + pValue); }
    Q_INVOKABLE void AddMonth(int pValue) { Choose(m_date.year(), m_date.month() + pValue, m_date.day()); }
    Q_INVOKABLE void AddYear(int pValue) { Choose(m_date.year() + pValue, m_date.month(), m_date.day()); }

    static constexpr int startingAge = 6;

    QString DayText() const { return m_date.toString("dd"); }
    QString MonthText() const { return m_date.toString("MM"); }
    QString YearText() const { return m_date.toString("yyyy"); }
    bool DayCanRise() const { return m_date.day() < m_date.daysInMonth(); }
    bool DayCanFall() const { return m_date.day() > 1; }
    bool MonthCanRise() const { return m_date.month() < 12; }
    bool MonthCanFall() const { return m_date.month() > 1; }
    bool YearCanRise() const;
    bool YearCanFall() const { return m_date.year() > 1900; }

signals:
    void changed();

protected:
    void Awake() override;

private:
    /// Takes the nearest date that is allowed.
    void Choose(int year, int month, int day);

    QDate m_date;
    bool m_chosen = false;
};
