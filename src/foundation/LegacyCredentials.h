#pragma once

#include <QJsonObject>

#include <optional>

/// The unprotected credentials file of earlier installations: one MS-NRBF object with two strings.
namespace LegacyCredentials {

inline constexpr char typeName[] = "Auth";

bool Recognises(const QByteArray& content);
/// The members `login` and `pwd`; nothing for any other shape.
std::optional<QJsonObject> Read(const QByteArray& content);

} // namespace LegacyCredentials
