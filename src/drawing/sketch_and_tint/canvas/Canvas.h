#pragma once

#include "drawing/sketch_and_tint/canvas/Layer.h"

#include <QObject>
#include <QSet>

namespace Zult::SketchAndTint::Logic {

/// A picture with layers over it. It is cut into cells, and only those that changed are painted again, so the
/// cost of a frame depends on what moved in it and not on all that has been drawn.
///
/// Places on it are in world units from its top left corner.
class Canvas : public QObject
{
    Q_OBJECT

public:
    static constexpr int cellSize = 32;
    /// What the camera shows when it is zoomed out.
    static constexpr double heightInUnits = 14;

    /// Calls `visit` with each cell that the rectangle touches.
    template <class Visit>
    static void ForEachCell(QRect rect, Visit visit)
    {
        for (int y = rect.top() / cellSize * cellSize; !rect.isEmpty() && y <= rect.bottom(); y += cellSize) {
            for (int x = rect.left() / cellSize * cellSize; x <= rect.right(); x += cellSize)
                visit(QRect(x, y, cellSize, cellSize));
        }
    }

    /// Lays the picture on white. A small one is enlarged, so that strokes on it stay sharp.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    QRect Rect() const { return m_picture.rect(); }
    double PixelsPerUnit() const { return m_picture.height() / heightInUnits; }

    void Invalidate(QRect rect);
    /// Brings the changed cells up to date. `layers` run from the lowest to the highest.
    const QImage& Compose(const std::vector<const Layer*>& layers);

signals:
    void invalidated(QRect rect);

private:
    QImage m_picture;
    QImage m_composed;
    QSet<QPoint> m_changedCells;
};

} // namespace Zult::SketchAndTint::Logic
