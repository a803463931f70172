#pragma once

#include <QStringList>

/// The keys that lead to a field through nested maps, and the protocol's text for them: students.`1a-b`
namespace FieldPath {

/// Stands for the document's id in a query.
inline const QString documentId = "__name__";

QString Join(const QStringList& keys);
/// Empty when the text is malformed.
QStringList Split(const QString& path);

} // namespace FieldPath
