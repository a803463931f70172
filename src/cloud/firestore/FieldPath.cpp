/*
 * Converts between a list of keys and one dotted path, quoting keys that are not plain names:
 * "tags" and "a.b" join as tags.`a.b`.
 */
#include "cloud/firestore/FieldPath.h"

#include <QRegularExpression>

QString FieldPath::Join(const QStringList& keys)
{
    static const QRegularExpression plain(R"(\A[A-Za-z_]\w*\z)");
    QStringList segments;
    for (QString key : keys)
        segments << (plain.match(key).hasMatch() ? key
                                                 : '`' + key.replace('\\', "\\\\").replace('`', "\\`") + '`');
    return segments.join('.');
}

QStringList FieldPath::Split(const QString& path)
{
    // Each match must begin where the last one ended, and a trailing dot does not match. Anything
    // left over makes `Split` return an empty list.
    static const QRegularExpression segment(R"(\G(?:([A-Za-z_]\w*)|`((?:[^`\\]|\\.)+)`)(?:\.(?!\z)|\z))");
    static const QRegularExpression escape(R"(\\(.))");
    QStringList keys;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : segment.globalMatch(path)) {
        keys << match.captured(1) + match.captured(2).replace(escape, "\\1");
        end = match.capturedEnd();
    }
    return end == path.size() ? keys : QStringList();
}
