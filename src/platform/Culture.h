#pragma once

#include <QString>

/// Numbers as the current culture, the default `QLocale`, writes them. Halves round to even.
namespace Culture {

/// `name` is such as "fr-FR".
void Set(const QString& name);

double Round(double value, int decimals = 0);
/// At most 7 significant digits, no trailing zeros, no grouping: "12,5".
QString FormatNumber(float value);
/// Exactly `decimals` decimals, no grouping.
QString FormatFixed(double value, int decimals);

} // namespace Culture
