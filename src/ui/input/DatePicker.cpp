/*
 * Every change of date goes through Choose(), which limits it, marks it as chosen and signals it.
 */
#include "ui/input/DatePicker.h"

#include "platform/Clock.h"

namespace {

int CurrentYear()
{
    return Clock::Get().Now().date().year();
}

} // namespace

void DatePicker::SetDate(const QDateTime& pDate)
{
    Choose(pDate.date().year(), pDate.date().month(), pDate.date().day());
}

void DatePicker::SetTodayDate()
{
    SetDate(Clock::Get().Now());
}

void DatePicker::SetUnchosenDate()
{
    SetDate(Clock::Get().Now().addYears(-startingAge));
    // SetDate() has just set this and signalled, so it is cleared afterwards and signalled again.
    m_chosen = false;
    emit changed();
}

bool DatePicker::YearCanRise() const
{
    return m_date.year() < CurrentYear();
}

void DatePicker::Awake()
{
    if (m_date.isNull())
        SetUnchosenDate();
}

void DatePicker::Choose(int year, int month, int day)
{
    const QDate first(std::clamp(year, CurrentYear() - 100, CurrentYear()), std::clamp(month, 1, 12), 1);
    // The day is held to the new month's length: 31 January plus one month gives the last of
    // February.
    m_date = first.addDays(std::clamp(day, 1, first.daysInMonth()) - 1);
    m_chosen = true;
    emit changed();
}
