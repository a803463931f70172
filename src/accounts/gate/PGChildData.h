#pragma once

#include "platform/Routine.h"

#include <QDateTime>

struct DocumentSnapshot;

/// One child's screen time, in seconds.
struct PGChildData {
    /// Nothing unless the child's document holds all three keys.
    static std::optional<PGChildData> FromDocument(const DocumentSnapshot& document);

    /// On a new day, gives the whole limit back.
    void Select();
    /// Merges the three keys into the child's document.
    Routine SaveData() const;

    QString id;
    /// The day on which `remainingTime` was last set back to the limit.
    QDateTime lastLoginDate;
    /// The daily limit; 0 for none.
    float timerMaxValue = 0;
    float remainingTime = 0;
};
