#pragma once

#include <QByteArray>

/// How a program came up: the wall seconds from its start to its line, and its resident memory then.
struct Launch {
    double seconds;
    double residentBytes;
};

/// The best of several launches of the app, each until it takes input, and of the empty window, each until
/// its first frame, measured once and shared by the figures that need them.
struct Launches {
    Launch app;
    Launch emptyWindow;

    static const Launches& Get();
};
