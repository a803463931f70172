/*
 * Keeps the records in two lists: the loaded or saved one, and a working one that lookups and
 * changes use. `Init` must come first, since it fills the working list; `Save` copies that list
 * back before the records are written.
 */
#include "accounts/gate/ParentalGateData.h"

#include "accounts/Session.h"
#include "platform/Clock.h"

void ParentalGateData::Init()
{
    pgChildList = pgChildDatas;
    VerifyData();
}

void ParentalGateData::VerifyData()
{
    // Reads `Session::parent` unchecked, so an adult must be signed in before `Init` runs.
    for (const auto& child : std::as_const(Session::parent->childs)) {
        auto* record = GetPGChildDataByID(child->Id_joueur);
        if (!record)
            pgChildList.append({child->Id_joueur, Clock::Get().Now(), defaultTimerValue, defaultTimerValue});
        else if (record->timerMaxValue < 0)
            record->timerMaxValue = defaultTimerValue;
    }
}

void ParentalGateData::Save()
{
    pgChildDatas = pgChildList;
    // Only the copy is filtered; the working list keeps the record.
    pgChildDatas.removeIf([](const PGChildData& record) { return !Session::parent->HasChild(record.id); });
}

PGChildData* ParentalGateData::GetPGChildDataByID(const QString& pID, int* index)
{
    const auto record = std::ranges::find(pgChildList, pID, &PGChildData::id);
    const bool found = record != pgChildList.end();
    if (index)
        *index = found ? int(record - pgChildList.begin()) : -1;
    return found ? &*record : nullptr;
}

PGChildData* ParentalGateData::GetCurrentPGChildData()
{
    return Session::player ? GetPGChildDataByID(Session::player->Id_joueur) : nullptr;
}

void ParentalGateData::SetCurrentPGChildData(const PGChildData& pPGChildData)
{
    if (auto* record = GetPGChildDataByID(pPGChildData.id))
        *record = pPGChildData;
    else
        pgChildList.append(pPGChildData);
}

void ParentalGateData::ReplaceTimerMaxValueAtIndex(int pIndex, float pNewTimer)
{
    // The -1 of a failed lookup changes nothing. With 1800, both the limit and the time left
    // become 1800.
    if (pIndex >= 0 && pIndex < pgChildList.size())
        pgChildList[pIndex].timerMaxValue = pgChildList[pIndex].remainingTime = pNewTimer;
}
