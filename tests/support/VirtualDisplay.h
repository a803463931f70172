#pragma once

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

/// Gives this process an X server of its own, which ends with it. Shaders and video need a real one, and
/// windows that shared one would steal each other's focus. Call it before any thread is started.
inline bool StartVirtualDisplay()
{
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(1);
        // The pointer rests in the middle of the screen: keep that below any window.
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(channel[1]).c_str(), "-screen", "0",
               "2000x2200x24", "-nolisten", "tcp", "-noreset", nullptr);
        _exit(1);
    }
    close(channel[1]);

    QByteArray display = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(channel[0]);
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return display.size() > 1;
}
