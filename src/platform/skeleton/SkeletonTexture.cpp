/*
 * Parses SVG layers after swapping their colours, and draws named regions from them. Rasterised
 * keeps the picture of a region for later calls, while Photograph draws the parts of a posed
 * skeleton straight from the vectors. Both fit their canvas with Frame before Paint draws in the
 * skeleton's coordinates.
 */
#include "platform/skeleton/SkeletonTexture.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

/// Sharp on a dense tablet, where the avatar stands about this much larger than it is drawn.
constexpr double pixelsPerUnit = 1.5;
/// Keeps the smoothed edges inside the picture.
constexpr double margin = 3;

QImage Blank(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Frame(QPainter& painter, const QRectF& area, const QSize& size)
{
    // The painter applies the later call to a point first, so the corner of the area moves to the
    // origin before the scaling.
    painter.scale(size.width() / area.width(), size.height() / area.height());
    painter.translate(-area.topLeft());
}

} // namespace

SkeletonTexture::SkeletonTexture(const QStringList& layerFiles, const Palette& palette)
{
    for (const QString& path : layerFiles) {
        auto svg = Files::Read(path);
        if (!svg) {
            qCWarning(logPlatform) << "Missing skeleton layer:" << svg.error();
            continue;
        }
        // The swap works on the text, so it has to come before parsing, and a key matches only in
        // its exact case.
        for (auto colour = palette.begin(); colour != palette.end(); ++colour)
            svg->replace(colour.key().toLatin1(), colour.value().toLatin1());
        m_layers.push_back(std::make_unique<QSvgRenderer>(*svg));
    }
}

SkeletonTexture::~SkeletonTexture() = default;

SkeletonTexture::Region SkeletonTexture::Rasterised(const QString& region) const
{
    if (m_rasterised.contains(region))
        return m_rasterised[region];

    // A region that no layer has gets an entry too, so the layers are searched just once for it.
    Region& result = m_rasterised[region];
    for (const auto& layer : m_layers) {
        if (layer->elementExists(region))
            result.bounds |= layer->boundsOnElement(region).adjusted(-margin, -margin, margin, margin);
    }
    if (!result.bounds.isEmpty()) {
        // An element of 100 by 40 units has bounds of 106 by 46 with the margin, and so gets 159
        // by 69 pixels.
        result.image = Blank((result.bounds.size() * pixelsPerUnit).toSize());
        QPainter painter(&result.image);
        Frame(painter, result.bounds, result.image.size());
        Paint(painter, region);
    }
    return result;
}

QImage SkeletonTexture::Photograph(const Skeleton& skeleton, const QRectF& area, const QSize& size) const
{
    QImage image = Blank(size);
    QPainter painter(&image);
    Frame(painter, area, size);
    const QTransform frame = painter.transform();
    for (const auto& part : skeleton.Parts()) {
        // Starting from the saved frame keeps the transform of one part out of the next.
        painter.setTransform(part.transform * frame);
        Paint(painter, part.region);
    }
    painter.end();
    return image;
}

void SkeletonTexture::Paint(QPainter& painter, const QString& region) const
{
    for (const auto& layer : m_layers) {
        if (layer->elementExists(region))
            layer->render(&painter, region, layer->boundsOnElement(region));
    }
}
