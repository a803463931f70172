/*
 * Converts between QImage, whose rows run from the top, and a canvas of float colours whose rows
 * run from the bottom. Both directions flip the rows, so a round trip keeps the picture upright.
 */
#include "jigsaw/pictures/PixelCanvas.h"

PixelCanvas::PixelCanvas(int width, int height, PixelColor color)
    : width(width), height(height), pixels(size_t(width) * height, color)
{
}

PixelCanvas::PixelCanvas(QSize size, PixelArray pixels)
    : width(size.width()), height(size.height()), pixels(std::move(pixels))
{
}

PixelCanvas::PixelCanvas(const QImage& image) : PixelCanvas(image.width(), image.height())
{
    // This format holds straight, not premultiplied, alpha, so each byte is a plain colour value.
    const QImage source = image.convertedTo(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(height - 1 - y));
        for (int x = 0; x < width; ++x)
            At(x, y) = PixelColor(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x])) / 255;
    }
}

QImage PixelCanvas::ToImage() const
{
    // NaN fails the comparison and becomes 0, as negatives do; 1.2 becomes 255.
    const auto byte = [](float channel) { return channel > 0 ? qRound(std::min(channel, 1.0F) * 255) : 0; };
    QImage image(width, height, QImage::Format_ARGB32);
    // The image's own height is 0 if it could not be made, and then nothing is written.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y));
        for (int x = 0; x < width; ++x) {
            const PixelColor& color = At(x, y);
            row[x] = qRgba(byte(color.x()), byte(color.y()), byte(color.z()), byte(color.w()));
        }
    }
    return image;
}
