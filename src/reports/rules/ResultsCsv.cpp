/*
 * Turns a results table into CSV text: a header line, a line for each student, and the joined
 * lines as bytes. Header and Line must write the same columns in the same order: nine fixed ones,
 * then a percentage and a points column for each of the table's headers. Names and contact fields
 * go through Inert or Phone first, and Join then adds the quotes.
 */
#include "reports/rules/ResultsCsv.h"

#include "accounts/dates/Birthday.h"
#include "platform/Culture.h"

#include <QRegularExpression>

namespace {

/// Keeps a spreadsheet from running what someone has typed as a formula, which a leading tab or
/// carriage return may also start.
QString Inert(const QString& text)
{
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()) ? '\'' + text : text;
}

// A leading plus is normal here, so a value of digits, spaces, dots, hyphens and brackets stays as
// typed: "+33 6 12-34" does, while "+1+cmd|x" fails on its second plus and gets the apostrophe.
QString Phone(const QString& text)
{
    static const QRegularExpression number(R"(\A\+?[0-9(][0-9 ().\-]*\z)");
    return number.match(text).hasMatch() ? text : Inert(text);
}

QString Percent(const Score& score)
{
    // The 'g' format drops trailing zeros after the rounding: 4 of 6 gives 66.67%, 4 of 16 gives
    // 25%.
    return QString::number(Culture::Round(score.Percent(), 2), 'g', 15) + '%';
}

/// Quotes as RFC 4180 says.
QString Join(QStringList fields)
{
    static const QRegularExpression special("[,\"\r\n]");
    for (QString& field : fields) {
        if (field.contains(special))
            field = '"' + field.replace('"', "\"\"") + '"';
    }
    return fields.join(',');
}

} // namespace

QString ResultsCsv::Header(const ResultsTable& table, const std::function<QString(const QString&)>& text)
{
    QStringList fields;
    for (const char* key : {"name", "firstname", "birthday", "birthday_hebrew", "email", "phone", "gan",
                            "overall_average", "total_points"})
        fields << text(key);
    for (const QString& header : table.headers)
        fields << Inert(header) + " %" << Inert(header);
    return Join(fields);
}

QString ResultsCsv::Line(const ResultsTable& table, const StudentClassroomResults& results,
                         const QString& hebrewBirthday)
{
    const User& user = *results.student;
    QStringList fields{Inert(user.name_user),
                       Inert(user.firstname_user),
                       Birthday::Given(user.birthday.date()) ? user.birthday.date().toString("M/d/yyyy")
                                                             : QString(),
                       Inert(hebrewBirthday),
                       Inert(user.email_user),
                       Phone(user.phoneNumber),
                       user.gan == "none" ? QString() : Inert(user.gan)};
    if (const Score overall = table.Overall(results); overall.played)
        fields << Percent(overall) << QString::number(overall.points);
    else
        fields << "-" << "-";
    // A grade with nothing to show still takes two fields, or the cells after it would slip under
    // the wrong headers.
    for (const Score& grade : table.Grades(results)) {
        if (grade.played && grade.maxPoints > 0)
            fields << Percent(grade) << QString("%1/%2").arg(grade.points).arg(grade.maxPoints);
        else
            fields << "-" << "-";
    }
    return Join(fields);
}

QByteArray ResultsCsv::File(const QStringList& lines)
{
    return "\xEF\xBB\xBF" + lines.join('\n').toUtf8();
}
