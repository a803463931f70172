#pragma once

#include "platform/Result.h"

namespace Files {

Result<QByteArray> Read(const QString& path);
/// Replaces the file in one step, making its folder if need be: a failure or a kill leaves the old one whole.
Result<> Write(const QString& path, const QByteArray& content);

} // namespace Files
