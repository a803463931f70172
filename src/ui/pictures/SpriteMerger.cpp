/*
 * Copies the visible pixels of each picture in turn onto one transparent square, then hands the
 * result to the view.
 */
#include "ui/pictures/SpriteMerger.h"

#include "ui/Log.h"

void SpriteMerger::Merge()
{
    QImage merged(side, side, QImage::Format_ARGB32);
    merged.fill(qRgba(255, 255, 255, 0));
    merged.setText("Title", "Merged Sprite");

    for (const auto& path : std::as_const(spritesToMerge)) {
        const QImage sprite = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (sprite.isNull())
            qCCritical(logUi) << "Cannot read the picture" << path;
        // Rows count from the bottom: row 1 of a sprite 100 high is its y 99 and lands on y 511.
        // An unreadable picture has height 0 and adds nothing.
        for (int row = 1; row <= std::min(sprite.height(), side); ++row) {
            for (int x = 0; x < std::min(sprite.width(), side); ++x) {
                if (const QRgb pixel = sprite.pixel(x, sprite.height() - row); qAlpha(pixel) != 0)
                    merged.setPixel(x, side - row, pixel);
            }
        }
    }
    finalSpriteRenderer->SetImage(merged);
}
