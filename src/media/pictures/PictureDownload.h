#pragma once

#include "platform/Task.h"

#include <QImage>

enum class PictureSize {
    ForScreen, ///< Shrunk, while it is decoded, to what the screen can show.
    Original,
};

/// Fetches a picture and decodes it on a worker thread. Data that is no picture is a failure.
Task<QImage> DownloadPicture(QString url, PictureSize size = PictureSize::ForScreen);
