/*
 * Reads a child's screen-time record from its document, refills it when a new day begins, and
 * merges it back. Selecting changes the record in memory only; storing it is a separate step.
 */
#include "accounts/gate/PGChildData.h"

#include "accounts/Users.h"
#include "platform/Clock.h"

std::optional<PGChildData> PGChildData::FromDocument(const DocumentSnapshot& document)
{
    for (const char* key : {"lastLoginDate", "timerMaxValue", "remainingTime"}) {
        if (!document.Contains(key))
            return std::nullopt;
    }
    qCInfo(logAccounts) << "CHILDDATAOK";
    return PGChildData{document.id, document["lastLoginDate"].ToDateTime(),
                       float(document["timerMaxValue"].ToDouble()),
                       float(document["remainingTime"].ToDouble())};
}

void PGChildData::Select()
{
    const QDate today = Clock::Get().Now().date();
    // A stored day later than today also returns here, so setting the clock back does not refill
    // the time.
    if (lastLoginDate.date() >= today)
        return;
    lastLoginDate = today.startOfDay();
    remainingTime = timerMaxValue;
}

Routine PGChildData::SaveData() const
{
    // Copied before the wait, because the record may be gone by the time the report needs its id.
    const QString child = id;
    const Fields fields{
        {"lastLoginDate", lastLoginDate}, {"timerMaxValue", timerMaxValue}, {"remainingTime", remainingTime}};
    Users::Report(co_await Users::Collection().Document(child).Set(fields, SetOptions::MergeAll),
                  "Updated child pg data", child);
}
