/*
 * Clears the old picture at once, then downloads the new one if there is a URL.
 */
#include "media/pictures/ImageFromURL.h"

#include "media/FitVertically.h"
#include "media/pictures/PictureDownload.h"

void ImageFromURL::FollowURL()
{
    Abandon();
    m_texture = {};
    emit changed();
    if (!URL().isEmpty())
        Request(Download());
}

float ImageFromURL::Margin() const
{
    // Zero without a picture. A square one in a 1000 by 500 area is fitted to 500 wide: 0.1 * 1000
    // / 500 = 0.2.
    return FitVerticallyMargin(m_area, m_texture.size());
}

Routine ImageFromURL::Download()
{
    const auto picture = co_await DownloadPicture(URL());
    if (!picture)
        co_return Fail("Impossible to download texture: " + picture.error().message);
    m_texture = *picture;
    emit changed();
}
