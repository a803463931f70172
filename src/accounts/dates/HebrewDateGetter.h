#pragma once

#include "accounts/dates/DateObject.h"
#include "platform/Deployment.h"

/// Asks the conversion service for one Hebrew date:
///
///     HebrewDateGetter getter(birthday, afterSunset);
///     co_await getter.SendRequest();
///     getter.currentDateObject.FormatDate();
class HebrewDateGetter
{
public:
    /// For today.
    HebrewDateGetter();
    /// After sunset, the Hebrew date is that of the next civil day.
    HebrewDateGetter(const QDateTime& date, bool afterSunset);

    /// A failure is logged, and leaves the Hebrew date unknown.
    Routine SendRequest();
    const QString& Url() const { return m_url; }

    DateObject currentDateObject;

private:
    QString m_url;
};
