/*
 * Turns an SVG file into images placed in a room of device pixels. Draw first settles where the
 * whole picture lies, then asks LayerIds whether it can be split. With no ids it renders one image
 * over the room; otherwise it renders each element by its id through one shared transform, so that
 * the pieces line up.
 */
#include "ui/pictures/PictureLayers.h"

#include "platform/MappedImage.h"
#include "ui/Log.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace {

/// Device pixels added around each layer for the antialiased edges of its element.
constexpr qreal antialiasing = 2;

// Rounds up so that a fractional last pixel still has room: 100.2 becomes 101.
QSize Ceil(QSizeF size)
{
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

} // namespace

QRectF PictureLayers::Covering(QSizeF picture, QSizeF room)
{
    const QSizeF size = picture.scaled(room, Qt::KeepAspectRatioByExpanding);
    // A 100 by 100 picture in a 400 by 200 room grows to 400 by 400 and lies at (0, -200), losing
    // its top.
    return {QPointF((room.width() - size.width()) / 2, room.height() - size.height()), size};
}

QStringList PictureLayers::LayerIds(const QString& file)
{
    static const QStringList drawNothing{"defs",  "title",          "desc",          "metadata",
                                         "style", "linearGradient", "radialGradient"};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&in);
    if (!xml.readNextStartElement())
        return {};
    QStringList ids;
    while (xml.readNextStartElement()) {
        if (!drawNothing.contains(xml.name())) {
            const QString id = xml.attributes().value("id").toString();
            // An element without an id could not be rendered by itself and would be lost, so the
            // picture is drawn whole.
            if (id.isEmpty())
                return {};
            ids << id;
        }
        // Steps over the children, keeping the loop on top-level elements.
        xml.skipCurrentElement();
    }
    // A list cut short by a parse error would drop elements.
    return xml.hasError() ? QStringList() : ids;
}

std::vector<PictureLayers::Layer> PictureLayers::Draw(const QString& file, QSizeF room, bool stretched)
{
    QSvgRenderer svg(file);
    const QRectF viewBox = svg.viewBoxF();
    if (!svg.isValid() || viewBox.isEmpty()) {
        qCWarning(logUi) << "Cannot draw the picture" << file;
        return {};
    }
    const QRectF whole(QPointF(), room);
    const QRectF picture = stretched ? whole : Covering(viewBox.size(), room);
    std::vector<Layer> layers;
    const QStringList ids = LayerIds(file);
    if (ids.isEmpty()) {
        layers.push_back({MappedImage(Ceil(room)), whole, room});
        QPainter painter(&layers.back().image);
        svg.render(&painter, picture);
        painter.end();
        return layers;
    }

    // From the picture's own units to the room's pixels, as the whole picture would be drawn. An element's
    // bounds take in its own transform and its strokes.
    QTransform toRoom;
    // The last call acts first on a point: the view box's origin is taken off, then the scale
    // applied, then the picture's offset added.
    toRoom.translate(picture.x(), picture.y());
    toRoom.scale(picture.width() / viewBox.width(), picture.height() / viewBox.height());
    toRoom.translate(-viewBox.x(), -viewBox.y());
    for (const QString& id : ids) {
        const QRectF bounds = toRoom.mapRect(svg.boundsOnElement(id));
        const QRectF padded = bounds.adjusted(-antialiasing, -antialiasing, antialiasing, antialiasing);
        const QRectF rect = QRectF(padded.toAlignedRect()) & whole;
        if (bounds.isEmpty() || rect.isEmpty())
            continue;
        const bool smooth = id == "sky";
        // A smooth layer 1001 wide divides to 125.125 and gets 126 pixels, all of which count as
        // its source.
        const QSize size = Ceil(smooth ? rect.size() / smoothShrink : rect.size());
        Layer layer{MappedImage(size), rect, smooth ? QSizeF(size) : rect.size()};
        QPainter painter(&layer.image);
        painter.scale(layer.source.width() / rect.width(), layer.source.height() / rect.height());
        painter.translate(-rect.topLeft());
        // Takes the uncut bounds, since the element is scaled to fill them; the cut `rect` would
        // squeeze an element that reaches outside the room.
        svg.render(&painter, id, bounds);
        painter.end();
        layers.push_back(std::move(layer));
    }
    return layers;
}
