#pragma once

#include <QtGlobal>

#include <algorithm>

/// `./test --long` sets PAVIRA_LONG. A test that repeats itself runs its whole length then, and a short slice
/// of it otherwise, so that every run still goes through each way in.
inline bool LongRun()
{
    return qEnvironmentVariableIsSet("PAVIRA_LONG");
}

/// How many rounds to run: `whole` in a long run, at most `slice` otherwise.
inline int Rounds(int whole, int slice)
{
    return LongRun() ? whole : std::min(whole, slice);
}
