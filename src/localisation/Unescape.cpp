/*
 * Replaces the matches of one pattern in a single pass from left to right, so that what an escape
 * yields is not read again as an escape.
 */
#include "localisation/Unescape.h"

#include <QRegularExpression>

namespace {

QChar Character(const QString& escape)
{
    const QChar first = escape.front();
    if (first == 'u' || first == 'x')
        return QChar(escape.mid(1).toUShort(nullptr, 16));
    if (first == 'c')
        return QChar(escape.back().unicode() & 0x1f);
    // Octal: \101 gives 65, an "A". Three digits reach 511, so the mask keeps the low byte.
    if (first.isDigit())
        return QChar(escape.toUShort(nullptr, 8) & 0xff);
    // The two strings run in parallel: "n" at index 4 picks the line feed.
    const qsizetype control = QStringView(u"abefnrtv").indexOf(first);
    return control < 0 ? first : QChar(u"\a\b\x1b\f\n\r\t\v"[control]);
}

} // namespace

QString Unescape(const QString& text)
{
    static const QRegularExpression escape(
        R"(\\(u[[:xdigit:]]{4}|x[[:xdigit:]]{2}|[0-7]{1,3}|c[A-Za-z]|[abefnrtv]|[^\p{L}\p{N}_]))");

    QString plain;
    qsizetype done = 0;
    for (const auto& match : escape.globalMatch(text)) {
        plain += text.mid(done, match.capturedStart() - done) + Character(match.captured(1));
        done = match.capturedEnd();
    }
    return plain + text.mid(done);
}
