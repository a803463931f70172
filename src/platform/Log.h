#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logPlatform, "pavira.platform")

    /// Gives the log its form: time, level, module and text. The levels are qCInfo, qCWarning and qCCritical.
    inline void SetUpLog()
{
    qSetMessagePattern("%{time hh:mm:ss.zzz} %{if-warning}warning %{endif}%{if-critical}error %{endif}"
                       "%{category}: %{message}");
}
