#pragma once

#include "accounts/gate/PGChildData.h"

/// The screen-time records of the signed-in adult's children.
struct ParentalGateData {
    static constexpr float defaultTimerValue = 0;

    /// Starts the working list from the loaded records.
    void Init();
    /// Gives each child without a record one without a limit, and mends a negative limit.
    void VerifyData();
    /// Takes the records to be written: not those of deleted children, whose documents they would make again.
    void Save();

    /// Null, and an `index` of -1, when there is none. The pointer lasts until the list changes.
    PGChildData* GetPGChildDataByID(const QString& pID, int* index = nullptr);
    /// The selected child's.
    PGChildData* GetCurrentPGChildData();
    /// Replaces the record with the same id, or appends.
    void SetCurrentPGChildData(const PGChildData& pPGChildData);
    /// Sets the limit, and the time left with it.
    void ReplaceTimerMaxValueAtIndex(int pIndex, float pNewTimer);

    /// As loaded, or as last saved.
    QList<PGChildData> pgChildDatas;
    QList<PGChildData> pgChildList;
};
