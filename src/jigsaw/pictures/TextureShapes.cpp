/*
 * Changes the size, outline and placement of pictures. Operations such as Expand, Rotate and Scale
 * paint a new canvas by asking, for each target pixel, which source pixels belong there, so no
 * gaps arise. Positions count from the bottom left, and Crop turns them into QImage's rows from
 * the top. Both automatic crops go through CroppedTo, which finds the box and leaves the cutting
 * to Crop.
 */
#include "jigsaw/Log.h"
#include "jigsaw/pictures/TextureUtility.h"

#include <QTransform>
#include <QVector3D>
#include <QtMath>

namespace TextureUtility {
namespace {

template <class Predicate>
QImage CroppedTo(const QImage& source, Predicate kept)
{
    const PixelCanvas canvas(source);
    QRect box;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (kept(canvas.At(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    // With no pixel kept, the picture comes back whole rather than empty.
    return box.isNull() ? source : Crop(source, box);
}

} // namespace

QImage FlipHorizontally(const QImage& source)
{
    return source.mirrored(true, false);
}

QImage FlipVertically(const QImage& source)
{
    return source.mirrored(false, true);
}

QImage Expand(const QImage& source, int newWidth, int newHeight, Alignment sourceAlignment)
{
    // Valid means that neither side is negative, so an unchanged size is allowed.
    const QSize spare = QSize(newWidth, newHeight) - source.size();
    if (!spare.isValid()) {
        qCWarning(logJigsaw) << "Expand is impossible! New size should be bigger than _source rect";
        return {};
    }

    const int lefts[] = {0, spare.width(), spare.width() / 2}; // In the order of each row of alignments.
    // Alignments come in threes, left, right, centre: for TopCenter, a picture 100 wide in 160
    // gets 30 on its left.
    const int left = lefts[int(sourceAlignment) % 3];
    // Rows count from the bottom, so a picture at the top has all the spare rows beneath it.
    const int bottom = sourceAlignment < Alignment::BottomLeft ? spare.height() : 0;
    const PixelCanvas from(source);
    const auto color = [&](int x, int y) {
        return from.Contains(x - left, y - bottom) ? from.At(x - left, y - bottom) : PixelColor(1, 0, 0, 0);
    };
    return PixelCanvas::Painted(newWidth, newHeight, color).ToImage();
}

QImage Crop(const QImage& source, QRectF rect)
{
    if (std::min({rect.x(), rect.y(), rect.width(), rect.height()}) < 0 || rect.right() > source.width() ||
        rect.bottom() > source.height()) {
        qCWarning(logJigsaw) << "Crop is impossible! Crop _rect should be within _source rect";
        return {};
    }
    const int height = qCeil(rect.height());
    // In a picture 100 high, y 10 and height 30 become row 60 from the top.
    const QRect block(qCeil(rect.x()), source.height() - qCeil(rect.y()) - height, qCeil(rect.width()),
                      height);
    // Rounding up can push the block a pixel outside, where copy() would add transparent pixels,
    // so it is clipped. An empty block is caught first, since copy() reads a null rectangle as the
    // whole picture.
    return block.isEmpty() ? QImage() : source.copy(block & source.rect());
}

QImage AutoCropTransparency(const QImage& source)
{
    return CroppedTo(source, [](PixelColor pixel) { return pixel.w() != 0; });
}

QImage AutoCropColor(const QImage& source, PixelColor color)
{
    return CroppedTo(source, [color](PixelColor pixel) { return !AreEqual(pixel, color); });
}

QImage ApplyMask(const QImage& source, const QImage& mask)
{
    PixelArray pixels = PixelCanvas(source).pixels;
    QImage result = source;
    ApplyMask(pixels, mask, result);
    return result;
}

void ApplyMask(PixelArray& pixels, const QImage& mask, QImage& result)
{
    const PixelCanvas alpha(mask);
    // The array is moved into the canvas and handed back at the end. It needs one entry for each
    // pixel of `result`.
    PixelCanvas canvas(result.size(), std::move(pixels));
    // Integer division picks one mask pixel without blending: with a mask 50 wide on a picture 200
    // wide, x 199 reads column 49, the last one.
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x)
            canvas.At(x, y).setW(
                alpha.At(alpha.width * x / canvas.width, alpha.height * y / canvas.height).w());
    }
    result = canvas.ToImage();
    pixels = std::move(canvas.pixels);
}

QImage ApplyBooleanOperation(BooleanOperation operation, const QImage& base, const QImage& addition,
                             QPointF additionOffset)
{
    const QPoint offset(qCeil(additionOffset.x()), qCeil(additionOffset.y()));
    // A base 100 wide with an addition 40 wide at offset 80 grows by 20; the base stays at 0 and
    // the addition starts at 80.
    const QSize growth =
        (QSize(qAbs(offset.x()), qAbs(offset.y())) + addition.size() - base.size()).expandedTo({0, 0});
    const QPoint baseAt(offset.x() > 0 ? 0 : growth.width(), offset.y() > 0 ? 0 : growth.height());
    const QPoint additionAt(std::max(offset.x(), 0), std::max(offset.y(), 0));

    const PixelCanvas lower(base);
    const PixelCanvas upper(addition);
    const auto color = [&](int x, int y) {
        const PixelColor under = lower.AtOrClear(x - baseAt.x(), y - baseAt.y());
        const PixelColor over = upper.AtOrClear(x - additionAt.x(), y - additionAt.y());
        // Any alpha but 0 counts as visible. Nothing is mixed: where both show, Union and
        // Intersection take the addition's pixel as it is.
        const bool both = under.w() != 0 && over.w() != 0;
        if (operation == BooleanOperation::Intersection)
            return both ? over : PixelColor();
        if (operation != BooleanOperation::Union && both)
            return PixelColor(over.toVector3D(), 0);
        return over.w() != 0 ? over : under;
    };
    return PixelCanvas::Painted(lower.width + growth.width(), lower.height + growth.height(), color)
        .ToImage();
}

QImage Rotate(const QImage& source, double angle)
{
    const PixelCanvas from(source);
    const QPoint middle(from.width / 2, from.height / 2);
    // Maps target positions back to the source, hence the minus. A positive angle turns the
    // picture counterclockwise, and corners that leave the canvas are lost.
    const QTransform back = QTransform().rotate(-angle); // Exact for quarter turns.
    const auto color = [&](int x, int y) {
        const QPointF at = back.map(QPointF(QPoint(x, y) - middle)) + middle;
        return from.AtOrClear(qCeil(at.x()), qCeil(at.y()));
    };
    return PixelCanvas::Painted(from.width, from.height, color).ToImage();
}

QImage Rotate90(const QImage& source, bool clockwise)
{
    const PixelCanvas from(source);
    return PixelCanvas(source.size().transposed(), Rotate90(from.pixels, from.width, from.height, clockwise))
        .ToImage();
}

PixelArray Rotate90(const PixelArray& source, int width, int height, bool clockwise)
{
    const PixelCanvas from({width, height}, source);
    // Clockwise, the bottom left target pixel comes from the bottom right source pixel, (width -
    // 1, 0).
    const auto color = [&](int x, int y) {
        return clockwise ? from.At(width - 1 - y, x) : from.At(y, height - 1 - x);
    };
    return PixelCanvas::Painted(height, width, color).pixels;
}

QImage Scale(const QImage& source, int targetWidth, int targetHeight)
{
    if (targetWidth < 1 || targetHeight < 1 || source.isNull()) {
        qCWarning(logJigsaw) << "Scale is impossible! Target size should be at least 1x1";
        return {};
    }

    const PixelCanvas from(source);
    // The neighbour to the right or above may lie past the last pixel; the edge pixel then stands
    // in for it.
    const auto clamped = [&](int x, int y) {
        return from.At(std::min(x, from.width - 1), std::min(y, from.height - 1));
    };
    // Blends the four pixels around the mapped point: going from 2 to 4 pixels wide, x 1 maps to
    // 0.5, halfway between both columns.
    const auto color = [&](int x, int y) {
        const float u = float(x) * float(from.width) / float(targetWidth);
        const float v = float(y) * float(from.height) / float(targetHeight);
        const auto along = [&](int row) {
            return clamped(int(u), row) +
                   (clamped(int(u) + 1, row) - clamped(int(u), row)) * (u - std::floor(u));
        };
        return along(int(v)) + (along(int(v) + 1) - along(int(v))) * (v - std::floor(v));
    };
    return PixelCanvas::Painted(targetWidth, targetHeight, color).ToImage();
}

QImage Stroke(const QImage& source, int thickness, PixelColor color, BlendMode blendMode)
{
    constexpr float faintest = 0.01F;
    const PixelCanvas from(source);
    // The border tests come first, so At is not asked for a pixel outside the picture.
    const auto endsShape = [&](int x, int y) {
        return x <= 0 || y <= 0 || x >= from.width - 1 || y >= from.height - 1 ||
               from.At(x, y).w() < faintest;
    };
    const auto outlined = [&](int x, int y) {
        const PixelColor pixel = from.At(x, y);
        // Looks along four straight lines, with reach 0 being the pixel itself, so thickness 3
        // colours pixels up to 2 away from an end. It reads the untouched source, so the line does
        // not feed on itself.
        for (int reach = 0; reach < thickness && pixel.w() > faintest; ++reach) {
            if (endsShape(x + reach, y) || endsShape(x - reach, y) || endsShape(x, y - reach) ||
                endsShape(x, y + reach))
                return BlendColors(pixel, color, blendMode);
        }
        return pixel;
    };
    return PixelCanvas::Painted(from.width, from.height, outlined).ToImage();
}

} // namespace TextureUtility
