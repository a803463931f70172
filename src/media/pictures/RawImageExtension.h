#pragma once

#include "media/Log.h"
#include "media/pictures/PictureDownload.h"
#include "platform/Routine.h"
#include "ui/ImageView.h"

namespace RawImageExtension {

/// Downloads a picture into the view; a failure is logged and leaves the view as it was.
inline Routine SetTextureFormURL(QPointer<ImageView> rawImage, QString url)
{
    const auto picture = co_await DownloadPicture(url);
    if (!picture)
        qCCritical(logMedia) << "Impossible to download texture:" << picture.error();
    else if (rawImage)
        rawImage->SetImage(*picture);
}

} // namespace RawImageExtension
