#pragma once

#include <QString>

/// Turns the backslash escapes of a regular expression into the characters they stand for. A backslash that
/// starts no escape stays, since the text may hold something a person typed.
QString Unescape(const QString& text);
