#pragma once

#include <QJsonValue>
#include <QString>

namespace local {

/// What is wrong with a value, or a map of fields, in the Firestore protocol's form, or nothing: each value
/// holds one kind, whose content has that kind's JSON type, nested no deeper than the protocol allows.
/// Without this, a write could store what no client can read.
class WireValues
{
public:
    static std::optional<QString> ProblemOfValue(const QJsonValue& wire, int depth = 0);
    static std::optional<QString> ProblemOfFields(const QJsonValue& wire, int depth = 0);

    static constexpr int maxDepth = 20;
};

} // namespace local
