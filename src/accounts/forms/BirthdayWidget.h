#pragma once

#include "accounts/dates/Birthday.h"
#include "accounts/forms/Form.h"
#include "ui/input/DatePicker.h"

/// A date of birth, by day or after nightfall. `BirthdayView` shows it.
class BirthdayWidget : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DatePicker* datePicker MEMBER datePicker REQUIRED)
    Q_PROPERTY(QQuickItem* dayToggle MEMBER dayToggle REQUIRED)
    Q_PROPERTY(QQuickItem* nightToggle MEMBER nightToggle REQUIRED)

public:
    using Behaviour::Behaviour;

    /// For a child without a birthday, the picker starts where it does for a new child.
    void Init(const QDateTime& date, bool afterSunset)
    {
        if (Birthday::Given(date.date()))
            datePicker->SetDate(date);
        else
            datePicker->SetUnchosenDate();
        Form::SetOn(dayToggle, !afterSunset);
        Form::SetOn(nightToggle, afterSunset);
        m_given = date;
    }

    /// Until a date is chosen, it is the date given: the picker cannot show that of a child without a
    /// birthday, whose date stays unset, whichever toggle is on. A chosen date counts even where the picker
    /// started.
    QDateTime Date() const { return datePicker->Chosen() ? Picked() : m_given; }
    bool AfterSunset() const { return Form::IsOn(nightToggle); }

    DatePicker* datePicker = nullptr;
    QQuickItem* dayToggle = nullptr;
    QQuickItem* nightToggle = nullptr;

private:
    QDateTime Picked() const { return {datePicker->GetDate().date(), QTime(AfterSunset() ? 18 : 0, 0)}; }

    QDateTime m_given;
};
