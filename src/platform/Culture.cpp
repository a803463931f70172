/*
 * Writes numbers in the default locale, which `Set` replaces for the whole program.
 */
#include "platform/Culture.h"

#include <QLocale>

#include <cmath>

namespace {

QString Format(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

} // namespace

void Culture::Set(const QString& name)
{
    QLocale::setDefault(QLocale(name));
}

double Culture::Round(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; 0.125 to two decimals goes
    // through 12.5 and 12 to 0.12.
    return std::nearbyint(value * factor) / factor;
}

QString Culture::FormatNumber(float value)
{
    return Format(value, 'g', 7);
}

QString Culture::FormatFixed(double value, int decimals)
{
    return Format(Round(value, decimals), 'f', decimals);
}
