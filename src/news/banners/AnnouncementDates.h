#pragma once

#include <QDateTime>

#include <optional>

/// How the REST API's date texts are read. The server's texts come in ISO 8601 ("2026-12-19 00:00:00",
/// "2026-12-19T08:30:00Z") or in the French form ("19/12/2026 08:30:00"), whatever the app's culture is at
/// the time. A text without an offset is taken as it stands, as a UTC clock value.
namespace AnnouncementDates {

enum class Bound { Start, End };

/// A text that names a day alone stands for the start of that day, or as an end for the whole of it.
std::optional<QDateTime> Read(const QString& text, Bound bound = Bound::Start);

/// Both ends included.
bool IsCurrent(const QDateTime& start, const QDateTime& end, const QDateTime& now);

} // namespace AnnouncementDates
