#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

/// An SVG picture drawn at a size, as one image or as layers that cover only their own part of it.
///
/// A picture whose every top-level element (beside `<defs>`, `<title>`, `<desc>`, `<metadata>`, `<style>` and
/// gradients) carries an id is drawn in layers: one per such element, in document order, each covering that
/// element's bounds, a little wider for antialiasing, cut to the room. Laid over one another they look as the
/// whole picture would. The element whose id is `sky` is smooth, a gradient with no sharp edge inside the
/// room: its layer is drawn at an eighth of its size each way, to be stretched with linear filtering. Any
/// other picture is one layer over the whole room.
class PictureLayers
{
public:
    struct Layer {
        QImage image;
        QRectF rect;   ///< Where it lies in the room, in device pixels, its top left corner on a whole pixel.
        QSizeF source; ///< The part of the image that fills `rect`, from its top left corner.
    };

    /// The picture in `file` over a room of that many device pixels, covering it (see `Covering`) or
    /// stretched over it. Layers that fall outside the room are left out. Empty, with a warning, when the
    /// picture cannot be drawn.
    static std::vector<Layer> Draw(const QString& file, QSizeF room, bool stretched);

    /// Where a picture whose own size is `picture` lies over a `room` that it covers: scaled to cover it, its
    /// lower edge on the room's and its middle in the room's.
    static QRectF Covering(QSizeF picture, QSizeF room);

    /// The ids of the layers of the picture in `file`; empty for a picture drawn whole.
    static QStringList LayerIds(const QString& file);

    /// How much smaller each way a smooth layer is drawn.
    static constexpr int smoothShrink = 8;
};
