#pragma once

#include <QRgb>

#include <array>

struct Paint {
    const char* name; ///< A text key.
    QRgb color;
    bool basic = true; ///< Offered by the free-drawing tool too.
};

/// No two have the same r + g + b, or a fill would take them for one. The black is not the outlines' black,
/// so that it can be painted over.
inline constexpr std::array<Paint, 18> paints{{
    {"colour_red", 0xFFF03A47},
    {"colour_orange", 0xFFFF8A2B},
    {"colour_yellow", 0xFFFFD93B},
    {"colour_lime", 0xFF9BDE4A},
    {"colour_green", 0xFF1FA85B},
    {"colour_turquoise", 0xFF2BD0C0, false},
    {"colour_sky", 0xFF7FD4FF},
    {"colour_blue", 0xFF2F7BEA},
    {"colour_navy", 0xFF283C9B, false},
    {"colour_lilac", 0xFFC9A8FF, false},
    {"colour_purple", 0xFF8E4FE0},
    {"colour_magenta", 0xFFE63CA5, false},
    {"colour_pink", 0xFFFF9CC6},
    {"colour_beige", 0xFFF8D3A6, false},
    {"colour_brown", 0xFF98592F},
    {"colour_grey", 0xFFA3A8B8, false},
    {"colour_black", 0xFF2E2A3A},
    {"colour_white", 0xFFFFFFFF},
}};
