/*
 * Builds the service's address in the constructor, then sends it on request and reads the answer
 * into the public date object, which the caller formats afterwards.
 */
#include "accounts/dates/HebrewDateGetter.h"

#include "accounts/Log.h"
#include "platform/Clock.h"
#include "platform/Http.h"

namespace {

constexpr double timeout = 25;

QString BaseUrl()
{
    return Deployment::Get().calendarOrigin + "/converter/?cfg=json&";
}

} // namespace

HebrewDateGetter::HebrewDateGetter() : currentDateObject(Clock::Get().Now()), m_url(BaseUrl()) {}

HebrewDateGetter::HebrewDateGetter(const QDateTime& date, bool afterSunset) : currentDateObject(date)
{
    // 15 March 2015 adds gy=2015, gm=3 and gd=15 to the address.
    const DateObject& civil = currentDateObject;
    m_url = BaseUrl() + QString("&gy=%1&gm=%2&gd=%3&g2h=1").arg(civil.gy).arg(civil.gm).arg(civil.gd);
    if (afterSunset)
        m_url += "&gs=on";
}

Routine HebrewDateGetter::SendRequest()
{
    const auto response = co_await Http::Get(m_url, timeout);
    // An HTTP error status may still carry a body, which is read below like any answer. Other
    // failures have nothing to read.
    if (!response) {
        qCInfo(logAccounts) << response.error();
        if (response.error().kind != Error::Kind::HttpStatus)
            co_return;
    }
    const QByteArray body = response ? response->body : response.error().body;
    if (body.isEmpty())
        qCInfo(logAccounts) << "No data";
    else if (const auto read = currentDateObject.Read(body); !read)
        qCWarning(logAccounts) << read.error();
}
