#pragma once

#include <QImage>
#include <QVector4D>

#include <vector>

/// Red, green, blue and alpha in x, y, z and w, each 0 to 1; sums and products are not clamped.
using PixelColor = QVector4D;
/// Rows from the bottom up, each from left to right.
using PixelArray = std::vector<PixelColor>;

/// A picture in the form that the texture operations work on.
struct PixelCanvas {
    PixelCanvas(int width, int height, PixelColor color = {});
    PixelCanvas(QSize size, PixelArray pixels);
    explicit PixelCanvas(const QImage& image);

    QImage ToImage() const;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    PixelColor& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const PixelColor& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    /// Transparent black outside.
    PixelColor AtOrClear(int x, int y) const { return Contains(x, y) ? At(x, y) : PixelColor(); }

    /// A canvas whose every pixel is `color(x, y)`.
    template <class Function>
    static PixelCanvas Painted(int width, int height, Function color)
    {
        PixelCanvas canvas(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                canvas.At(x, y) = color(x, y);
        }
        return canvas;
    }

    int width;
    int height;
    PixelArray pixels;
};
