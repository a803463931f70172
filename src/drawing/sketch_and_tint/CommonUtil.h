#pragma once

#include <QColor>
#include <QRandomGenerator>

namespace Zult::SketchAndTint::Utility {

/// How many stars a shape of the album has earned.
enum class StarsNumber { ZERO, ONE, TWO, THREE };

namespace Colors {
inline constexpr QColor paleGreen{181, 250, 152};
inline constexpr QColor green{0, 255, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor yellow{255, 235, 4};
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor cyan{0, 255, 255};
inline constexpr QColor blue{0, 80, 255};
inline constexpr QColor orange{255, 165, 0};
inline constexpr QColor transparent{0, 0, 0, 0};
} // namespace Colors

/// Conversions between the free-drawing tool's values and forms that the settings can hold.
namespace CommonUtil {

constexpr int TrueFalseBoolToZeroOne(bool value)
{
    return value ? 1 : 0;
}

constexpr bool ZeroOneToTrueFalseBool(int value)
{
    return value == 1;
}

/// -1 for a value that is no number of stars.
constexpr int ShapeStarsNumberEnumToIntNumber(StarsNumber stars)
{
    return stars >= StarsNumber::ZERO && stars <= StarsNumber::THREE ? int(stars) : -1;
}

constexpr StarsNumber IntNumberToShapeStarsNumberEnum(int number)
{
    return number >= 1 && number <= 3 ? StarsNumber(number) : StarsNumber::ZERO;
}

/// Reads "r,g,b,a", each from 0 to 1. What is missing or unreadable counts as 0.
inline QColor StringRGBAToColor(const QString& rgba)
{
    const auto channel = [&](int index) {
        return qBound(0.f, rgba.section(',', index, index).toFloat(), 1.f);
    };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

inline QColor GetRandomColor()
{
    const auto channel = [] { return QRandomGenerator::global()->bounded(255); };
    return {channel(), channel(), channel()};
}

} // namespace CommonUtil

} // namespace Zult::SketchAndTint::Utility
