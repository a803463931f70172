/*
 * Tries the typed text against three patterns in turn: the first two rebuild the number from its
 * digits alone, and the last returns the text untouched. No match gives nothing, which makes the
 * base class put the old value back.
 */
#include "accounts/forms/PhoneInputField.h"

#include <QRegularExpression>

namespace {

constexpr auto frenchNumberRegex = R"(^(?:(?:\+|00)\d{2})\s*[1-9](?:[\s.-]*\d{2}){4}$)";
constexpr auto americanNumberRegex =
    R"((?=(?:^(?:\+?1\s*(?:[.-]\s*)?)?(?!(?:(?:.*\(.*)|(?:.*\).*))))"
    R"((?:[2-9]1[02-9]|[2-9][02-8]1|[2-9][02-8][02-9])))"
    R"(|(?:.*\((?:[2-9]1[02-9]|[2-9][02-8]1|[2-9][02-8][02-9])\).*)))"
    R"((?:\+?1\s*(?:[.-]\s*)?)?(?:\(?([2-9]1[02-9]|[2-9][02-8]1|[2-9][02-8][02-9])\)?))"
    R"(\s*(?:[.-]\s*)?([2-9]1[02-9]|[2-9][02-9]1|[2-9][02-9]{2})\s*(?:[.-]\s*)?([0-9]{4})(?:\s*)?$)";
constexpr auto internationalNumberRegex =
    R"(^(?<code>\+?\d{1,3})[-\s]{0,}(?<number>\(?\d{3}\)?[-\s]{0,}\d{3}[-\s]{0,}\d{2}[-\s]{0,}\d{2})$)";

bool Matches(const QString& text, const char* regex)
{
    // With Unicode properties, \d matches the decimal digits of any script, the same set that
    // `Accept` keeps.
    return QRegularExpression(regex, QRegularExpression::UseUnicodePropertiesOption).match(text).hasMatch();
}

} // namespace

std::optional<QString> PhoneInputField::Accept(const QString& typed) const
{
    const QString digits = QString(typed).remove(QRegularExpression(R"(\P{Nd})"));
    if (Matches(typed, frenchNumberRegex)) {
        // The last nine digits are the number and the rest is the country code: "0033 612345678"
        // gives "0033", then "33", and ends as "+33 6.12.34.56.78".
        const QString code = digits.chopped(9).remove(QRegularExpression("^0+"));
        const QString number = digits.right(9);
        return QString("+%1 %2.%3.%4.%5.%6")
            .arg(code, number.left(1), number.mid(1, 2), number.mid(3, 2), number.mid(5, 2), number.mid(7));
    }
    if (Matches(typed, americanNumberRegex)) {
        // Ten digits from the right leave out a leading 1: "1 212 555 0187" becomes "+1
        // 212-555-0187".
        const QString number = digits.right(10);
        return QString("+1 %1-%2-%3").arg(number.left(3), number.mid(3, 3), number.mid(6));
    }
    return Matches(typed, internationalNumberRegex) ? std::optional(typed) : std::nullopt;
}
