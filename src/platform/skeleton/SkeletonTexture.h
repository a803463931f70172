#pragma once

#include "platform/skeleton/Skeleton.h"

#include <QImage>

#include <vector>

class QSvgRenderer;

/// The pictures that dress a skeleton, stacked from SVG layers drawn in the skeleton's own coordinates.
/// A region is made of the elements that carry its name as their id, in the order of the layers.
class SkeletonTexture
{
public:
    /// Colours as the layers spell them ("#F8C9A0"), and what to paint in their place.
    using Palette = QHash<QString, QString>;

    struct Region {
        QImage image; ///< null when no layer has the region
        QRectF bounds;
    };

    explicit SkeletonTexture(const QStringList& layerFiles, const Palette& palette = {});
    ~SkeletonTexture();

    /// The region as pixels, drawn at its first use.
    Region Rasterised(const QString& region) const;
    /// A picture of what lies within `area` of the posed skeleton, on a transparent ground.
    QImage Photograph(const Skeleton& skeleton, const QRectF& area, const QSize& size) const;

private:
    void Paint(QPainter& painter, const QString& region) const;

    std::vector<std::unique_ptr<QSvgRenderer>> m_layers;
    mutable QHash<QString, Region> m_rasterised;
};
