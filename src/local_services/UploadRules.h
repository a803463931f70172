#pragma once

#include "local_services/Exchange.h"

namespace local {

/// The deployment's storage rules for an upload (`firebase/storage.rules`): each folder takes one kind of
/// file, under the name of its kind, and no file weighs more than 100 MB.
class UploadRules
{
public:
    static constexpr qint64 maxBytes = qint64(100) << 20;

    /// `path` is in the bucket: "Images/<id>/image".
    static Result<> Check(const QString& path, qint64 size, const QByteArray& contentType);
};

} // namespace local
