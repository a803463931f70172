/*
 * Check() reads the field's text, lets the virtual Accepts() judge it, and reports the result both
 * by signals and as its return value.
 */
#include "ui/input/RegexChecker.h"

#include "ui/Log.h"

namespace {

/// PCRE2's `\w` leaves out marks, such as Hebrew vowel points, and all connectors but the underscore.
QString WithFullWordClass(const QString& regex)
{
    const QString word = R"(\p{L}\p{M}\p{Nd}\p{Pc})";
    QString result;
    bool inClass = false;
    for (qsizetype i = 0; i < regex.size(); ++i) {
        // A backslash is taken together with the character after it, so an escaped bracket neither
        // opens nor closes a class.
        const QString token = regex[i] == '\\' ? regex.mid(i++, 2) : regex.mid(i, 1);
        inClass = token == "[" || (inClass && token != "]");
        // Inside a class the bare list is enough, while elsewhere it needs its own brackets: [\w.]
        // becomes [\p{L}\p{M}\p{Nd}\p{Pc}.].
        result += token != R"(\w)" ? token : inClass ? word : '[' + word + ']';
    }
    return result;
}

bool Passes(const QString& text, const QString& regex)
{
    if (regex.isEmpty())
        return !text.isEmpty();
    const QRegularExpression pattern(WithFullWordClass(regex),
                                     QRegularExpression::UseUnicodePropertiesOption);
    if (pattern.isValid())
        return pattern.match(text).hasMatch();
    // A pattern that does not compile rejects every text.
    qCCritical(logUi) << "Invalid pattern" << regex << pattern.errorString();
    return false;
}

} // namespace

bool RegexChecker::Accepts(const QString& text) const
{
    return Passes(text, regex);
}

bool RegexChecker::Check()
{
    if (!Accepts((inputfield ? inputfield : Item())->property("text").toString())) {
        emit regexUnmatch();
        emit RegexUnmatch();
        return false;
    }
    emit regexMatch();
    emit RegexMatch();
    return true;
}

void RegexChecker::RemoveAllListener()
{
    // Null for receiver and slot drops every connection to the signal, whoever made it.
    disconnect(this, &RegexChecker::RegexMatch, nullptr, nullptr);
    disconnect(this, &RegexChecker::RegexUnmatch, nullptr, nullptr);
}
