/*
 * Keeps a composed image up to date over an unchanging picture. Invalidate notes the touched cells
 * and tells listeners; Compose repaints just those, from the picture upwards.
 */
#include "drawing/sketch_and_tint/canvas/Canvas.h"

namespace Zult::SketchAndTint::Logic {

namespace {
constexpr int smallestSide = 1024;
}

void Canvas::SetPicture(const QImage& picture)
{
    QSize size = picture.size();
    // Goes by the longer side: 512 by 256 becomes 1024 by 512.
    if (!size.isEmpty() && std::max(size.width(), size.height()) < smallestSide)
        size.scale(smallestSide, smallestSide, Qt::KeepAspectRatio);
    m_picture = QImage(size, QImage::Format_RGB32);
    if (!m_picture.isNull()) {
        m_picture.fill(Qt::white);
        QPainter(&m_picture)
            .drawImage(0, 0, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    m_composed = m_picture;
    // The composed image is already the new picture, and the old cells may lie outside it.
    m_changedCells.clear();
    emit invalidated(Rect());
}

void Canvas::Invalidate(QRect rect)
{
    rect &= Rect();
    // A set, so a cell touched repeatedly is painted once. A rectangle over x 30 to 39 marks the
    // cells at 0 and 32.
    ForEachCell(rect, [this](QRect cell) { m_changedCells << cell.topLeft(); });
    if (!rect.isEmpty())
        emit invalidated(rect);
}

const QImage& Canvas::Compose(const std::vector<const Layer*>& layers)
{
    if (m_changedCells.isEmpty())
        return m_composed;
    QPainter painter(&m_composed);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const QPoint corner : std::exchange(m_changedCells, {})) {
        const QRect cell = QRect(corner, QSize(cellSize, cellSize)) & Rect();
        // Layers may reach past the cell; without the clip they would be painted twice over
        // neighbours that are not being renewed.
        painter.setClipRect(cell);
        // The opaque picture wipes out what the layers left there before.
        painter.drawImage(corner, m_picture, cell);
        for (const Layer* layer : layers) {
            if (layer->Bounds().intersects(cell))
                layer->Paint(painter, cell);
        }
    }
    return m_composed;
}

} // namespace Zult::SketchAndTint::Logic
