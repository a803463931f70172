#pragma once

#include "reports/rules/ResultsTable.h"

/// The exported table: raw points, and en-US numbers and dates whatever the language.
namespace ResultsCsv {

/// `text` gives the text of a language key.
QString Header(const ResultsTable& table, const std::function<QString(const QString&)>& text);
QString Line(const ResultsTable& table, const StudentClassroomResults& results,
             const QString& hebrewBirthday);
/// UTF-8 with a byte-order mark, without which spreadsheets garble French and Hebrew names.
QByteArray File(const QStringList& lines);

} // namespace ResultsCsv
