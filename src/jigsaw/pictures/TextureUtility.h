#pragma once

#include "jigsaw/pictures/PixelCanvas.h"
#include "platform/Task.h"

/// A toolbox of picture operations. Coordinates count rows from the bottom. An impossible size logs a warning
/// and gives the null picture.
namespace TextureUtility {

enum class Alignment { TopLeft, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter };
enum class BooleanOperation { Union, Intersection, Subtraction };
enum class BlendMode { Normal, Additive, Subtraction, Multiply, Subdivide, MaskAlpha };

// Colours

PixelColor BlendColors(PixelColor first, PixelColor second, BlendMode blendMode);
/// Hue, saturation, brightness and alpha, each 0 to 1.
QVector4D ColorToHSBA(PixelColor color);
PixelColor HSBAtoColor(QVector4D hsba);
PixelColor GetAverageColor(const PixelArray& pixels);
bool AreEqual(PixelColor first, PixelColor second);

PixelArray CreatePixelArray(int width, int height, PixelColor color);
PixelArray& Clear(PixelArray& source, PixelColor color);
PixelArray InvertTransparency(PixelArray source);
PixelArray MakeColorTransparent(PixelArray source, PixelColor color);
PixelArray ChangeHSB(PixelArray source, float hue, float saturation, float brightness);
PixelArray Contrast(PixelArray source, float contrast);
/// Greys whatever has a hue outside the range.
PixelArray ColorDiapason(PixelArray source, PixelColor colorStart, PixelColor colorEnd);
PixelArray Colorize(PixelArray source, PixelColor color, float intensity);
PixelArray Grayscale(PixelArray source);
PixelArray Negative(PixelArray source);

QImage CreateTexture(int width, int height, PixelColor color);
QImage Clear(const QImage& source, PixelColor color);
QImage InvertTransparency(const QImage& source);
QImage MakeColorTransparent(const QImage& source, PixelColor color);
QImage ChangeHSB(const QImage& source, float hue, float saturation, float brightness);
QImage Contrast(const QImage& source, float contrast);
QImage ColorDiapason(const QImage& source, PixelColor colorStart, PixelColor colorEnd);
QImage Colorize(const QImage& source, PixelColor color, float intensity);
QImage Grayscale(const QImage& source);
QImage Negative(const QImage& source);

// Shapes

QImage FlipHorizontally(const QImage& source);
QImage FlipVertically(const QImage& source);
QImage Expand(const QImage& source, int newWidth, int newHeight, Alignment sourceAlignment);
QImage Crop(const QImage& source, QRectF rect);
QImage AutoCropTransparency(const QImage& source);
QImage AutoCropColor(const QImage& source, PixelColor color);
/// Replaces the alpha by that of the mask, stretched to fit.
QImage ApplyMask(const QImage& source, const QImage& mask);
/// Masks the pixels, which have the size of `result`, and writes them into it.
void ApplyMask(PixelArray& pixels, const QImage& mask, QImage& result);
QImage ApplyBooleanOperation(BooleanOperation operation, const QImage& base, const QImage& addition,
                             QPointF additionOffset);
/// About the centre, on a canvas of the same size.
QImage Rotate(const QImage& source, double angle);
QImage Rotate90(const QImage& source, bool clockwise);
PixelArray Rotate90(const PixelArray& source, int width, int height, bool clockwise);
QImage Scale(const QImage& source, int targetWidth, int targetHeight);
/// Blends a colour, once, onto the edge of the visible shape.
QImage Stroke(const QImage& source, int thickness, PixelColor color, BlendMode blendMode);

// Files

/// Writes <filename>.png into the app's data folder.
Result<> SaveAsPNG(const QImage& texture, const QString& filename);
/// From the web, a "file://" address or the packaged resources ("qrc:"). A failure is logged.
Task<QImage> LoadTexture(QString path);

} // namespace TextureUtility
