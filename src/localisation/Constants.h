#pragma once

#include "platform/Settings.h"

namespace Constants {

inline const QString KEY_LANG = "language";
inline constexpr int LANG_NOT_DEFINED = -1;
inline constexpr int LANGFR = 0;
inline constexpr int LANGEN = 1;
inline constexpr int LANGIT = 2; ///< Hebrew.

/// The stored language index; French until one is stored.
inline int CurrentLang()
{
    return Settings::Get().GetInt(KEY_LANG, LANGFR);
}

} // namespace Constants
