#pragma once

#include <QMargins>
#include <QRect>

/// Where the window lies on its screen. One that lies within the screen's available area stays as it is; one
/// that the area holds in size is moved into it; one too large for it is made the largest that the area
/// holds, of a shape between 4:3 and 20:9, for which the canvas is laid out, and centred in it.
struct WindowFit {
    static constexpr double narrowest = 4.0 / 3;
    static constexpr double widest = 20.0 / 9;

    /// `window` is the window's inside, and `frame` what the window manager draws around it.
    static QRect OnScreen(QRect window, QRect available, QMargins frame = {});
};
