#pragma once

#include "platform/Result.h"

/// How content names a sound: its download URL, "$" and its MIME subtype, as in "https://host/audio$mpeg".
namespace TypedAudioUrl {

/// `contentType` is the stored file's, such as "audio/mpeg".
inline QString Make(const QString& downloadUrl, const QString& contentType)
{
    return downloadUrl + '$' + contentType.section('/', 1, 1);
}

/// Fails unless the subtype is mpeg, wav or aiff, in any case.
inline Result<QString> DownloadUrlOf(const QString& typedUrl)
{
    const QString subtype = typedUrl.section('$', 1, 1);
    if (!QStringList{"MPEG", "WAV", "AIFF"}.contains(subtype.toUpper()))
        return Error{"No audio format is named \"" + subtype + '"'};
    return typedUrl.section('$', 0, 0);
}

} // namespace TypedAudioUrl
