/*
 * Recolours pictures pixel by pixel in floating point. The work is done on pixel arrays; QImage
 * overloads such as Contrast unpack the picture, call the array version and pack the result.
 * Operations built on Recoloured keep each pixel's alpha. Values may leave the range 0 to 1 on the
 * way and are clamped when the canvas becomes a picture again.
 */
#include "jigsaw/pictures/TextureUtility.h"

#include <QVector3D>

#include <cmath>

namespace TextureUtility {
namespace {

/// Gives each pixel the colour `rgb(pixel)` and keeps its alpha.
template <class Function>
PixelArray Recoloured(PixelArray pixels, Function rgb)
{
    // Any alpha that the function computes is dropped in favour of the pixel's old one.
    for (auto& pixel : pixels)
        pixel = PixelColor(PixelColor(rgb(pixel)).toVector3D(), pixel.w());
    return pixels;
}

PixelColor Grey(PixelColor color)
{
    const float level = (color.x() + color.y() + color.z()) / 3;
    return {level, level, level, color.w()};
}

PixelArray PixelsOf(const QImage& image)
{
    return PixelCanvas(image).pixels;
}

QImage Like(const QImage& source, PixelArray pixels)
{
    return PixelCanvas(source.size(), std::move(pixels)).ToImage();
}

} // namespace

// Arithmetic modes treat alpha like the colour channels and do not clamp. Dividing by 0 can give
// infinity or NaN, which ToImage stores as 255 or 0.
PixelColor BlendColors(PixelColor first, PixelColor second, BlendMode blendMode)
{
    switch (blendMode) {
    case BlendMode::Normal:
        return second;
    case BlendMode::Additive:
        return first + second;
    case BlendMode::Subtraction:
        return first - second;
    case BlendMode::Multiply:
        return first * second;
    case BlendMode::Subdivide:
        return {first.x() / second.x(), first.y() / second.y(), first.z() / second.z(),
                first.w() / second.w()};
    case BlendMode::MaskAlpha:
        return {first.toVector3D(), second.w()};
    }
    return first;
}

QVector4D ColorToHSBA(PixelColor color)
{
    const float r = color.x(), g = color.y(), b = color.z();
    const auto [least, most] = std::minmax({r, g, b});
    const float range = most - least;
    // Orange (1, 0.5, 0) gives 30 degrees, stored as 0.083. Hues between magenta and red would
    // come out negative, so 360 is added: (1, 0, 0.5) gives 330. A grey has no range to divide by
    // and gets hue 0.
    const float degrees = range == 0  ? 0
                          : most == r ? 60 * (g - b) / range + (g < b ? 360 : 0)
                          : most == g ? 60 * (b - r) / range + 120
                                      : 60 * (r - g) / range + 240;
    return {degrees / 360, most == 0 ? 0 : 1 - least / most, most, color.w()};
}

PixelColor HSBAtoColor(QVector4D hsba)
{
    const float s = hsba.y(), v = hsba.z(), a = hsba.w();
    if (s <= 0)
        return {v, v, v, a};
    // Hue 0.25 at full saturation and brightness gives 1.5, which is sector 1 with f 0.5, so (0.5,
    // 1, 0). Hue 1 falls in sector 6 and takes the first entry, the same red as hue 0.
    const float sector = std::floor(hsba.x() * 6);
    const float f = hsba.x() * 6 - sector;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const PixelColor sectors[] = {{v, t, p, a}, {q, v, p, a}, {p, v, t, a},
                                  {p, q, v, a}, {t, p, v, a}, {v, p, q, a}};
    return sectors[sector >= 1 && sector <= 5 ? int(sector) : 0];
}

PixelColor GetAverageColor(const PixelArray& pixels)
{
    // Sums in double, since a float total would lose small additions over many pixels. Transparent
    // pixels count in full, and the array must not be empty, as the sum is divided by its size.
    PixelColor mean;
    for (int channel = 0; channel < 4; ++channel) {
        double sum = 0;
        for (const auto& pixel : pixels)
            sum += pixel[channel];
        mean[channel] = float(sum / double(pixels.size()));
    }
    return mean;
}

bool AreEqual(PixelColor first, PixelColor second)
{
    // Alpha counts too. The limit is a distance of 0.00001, far below one byte step of about
    // 0.004.
    return (first - second).lengthSquared() < 1e-10F;
}

PixelArray CreatePixelArray(int width, int height, PixelColor color)
{
    return PixelCanvas(width, height, color).pixels;
}

PixelArray& Clear(PixelArray& source, PixelColor color)
{
    std::ranges::fill(source, color);
    return source;
}

PixelArray InvertTransparency(PixelArray source)
{
    for (auto& pixel : source)
        pixel.setW(std::abs(pixel.w() - 1));
    return source;
}

PixelArray MakeColorTransparent(PixelArray source, PixelColor color)
{
    for (auto& pixel : source) {
        if (AreEqual(pixel, color))
            pixel.setW(0);
    }
    return source;
}

PixelArray ChangeHSB(PixelArray source, float hue, float saturation, float brightness)
{
    // A grey has hue 0, so more saturation turns it reddish: a 0.5 grey with 0.5 added becomes
    // (0.5, 0.25, 0.25).
    const QVector4D offsets(hue, saturation, brightness, 0);
    return Recoloured(std::move(source),
                      [&](auto pixel) { return HSBAtoColor(ColorToHSBA(pixel) + offsets); });
}

PixelArray Contrast(PixelArray source, float contrast)
{
    // Taken before the source is moved away. With mean 0.4 and contrast 2, a channel of 0.6
    // becomes 0.8; a contrast of 0 or less gives the flat mean.
    const PixelColor mean = GetAverageColor(source);
    return Recoloured(std::move(source),
                      [&](auto pixel) { return mean + std::max(contrast, 0.0F) * (pixel - mean); });
}

PixelArray ColorDiapason(PixelArray source, PixelColor colorStart, PixelColor colorEnd)
{
    return Recoloured(std::move(source), [&](auto pixel) {
        // Only the hues of the two limits matter. Both ends are included, and the start's hue must
        // not exceed the end's for a pixel to keep its colour.
        const float hue = ColorToHSBA(pixel).x();
        return hue >= ColorToHSBA(colorStart).x() && hue <= ColorToHSBA(colorEnd).x() ? pixel : Grey(pixel);
    });
}

PixelArray Colorize(PixelArray source, PixelColor color, float intensity)
{
    return Recoloured(std::move(source),
                      [&](auto pixel) { return std::max(intensity, 0.0F) * color * pixel; });
}

PixelArray Grayscale(PixelArray source)
{
    return Recoloured(std::move(source), Grey);
}

PixelArray Negative(PixelArray source)
{
    const PixelColor mean = GetAverageColor(source);
    // Equals mean - 2 * (pixel - mean), so each channel lands on the other side of the mean, twice
    // as far: with mean 0.4, 0.5 becomes 0.2.
    return Recoloured(std::move(source), [&](auto pixel) { return 3 * mean - 2 * pixel; });
}

QImage CreateTexture(int width, int height, PixelColor color)
{
    return PixelCanvas(width, height, color).ToImage();
}

QImage Clear(const QImage& source, PixelColor color)
{
    return CreateTexture(source.width(), source.height(), color);
}

QImage InvertTransparency(const QImage& source)
{
    // The array argument selects the overload above, so this does not call itself.
    return Like(source, InvertTransparency(PixelsOf(source)));
}

QImage MakeColorTransparent(const QImage& source, PixelColor color)
{
    return Like(source, MakeColorTransparent(PixelsOf(source), color));
}

QImage ChangeHSB(const QImage& source, float hue, float saturation, float brightness)
{
    return Like(source, ChangeHSB(PixelsOf(source), hue, saturation, brightness));
}

QImage Contrast(const QImage& source, float contrast)
{
    return Like(source, Contrast(PixelsOf(source), contrast));
}

QImage ColorDiapason(const QImage& source, PixelColor colorStart, PixelColor colorEnd)
{
    return Like(source, ColorDiapason(PixelsOf(source), colorStart, colorEnd));
}

QImage Colorize(const QImage& source, PixelColor color, float intensity)
{
    return Like(source, Colorize(PixelsOf(source), color, intensity));
}

QImage Grayscale(const QImage& source)
{
    return Like(source, Grayscale(PixelsOf(source)));
}

QImage Negative(const QImage& source)
{
    return Like(source, Negative(PixelsOf(source)));
}

} // namespace TextureUtility
