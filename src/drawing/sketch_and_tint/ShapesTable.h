/*
 * Feeds the album from the shapes manager: the pictures in the order of its shapes, and the open
 * group, which is read from and written to the manager. `shapesManager` must be set before these
 * methods are called, as none of them checks it.
 */
#pragma once

#include "drawing/album/AShapesTable.h"
#include "drawing/sketch_and_tint/ShapesManager.h"

namespace Zult::SketchAndTint::Logic {

/// The free-drawing tool's album. The manager's `lastSelectedShape` remembers its page.
class ShapesTable : public AShapesTable
{
    Q_OBJECT
    Q_PROPERTY(Zult::SketchAndTint::Logic::ShapesManager* shapesManager MEMBER shapesManager)

public:
    explicit ShapesTable(QObject* parent = nullptr) : AShapesTable(parent)
    {
        // Twelve in three columns make four rows.
        shapesPerGroup = 12;
        columnsPerGroup = 3;
    }

    ShapesManager* shapesManager = nullptr;

protected:
    QList<QImage> Sprites() const override
    {
        QList<QImage> sprites;
        for (const auto& shape : shapesManager->shapes) {
            // The shape that the manager's constructor adds starts without a picture, and stays
            // out of the album until it has one.
            if (!shape->Sprite().isNull())
                sprites << shape->Sprite();
        }
        return sprites;
    }

    int FirstID() const override { return 1; }
    int SavedGroup() const override { return shapesManager->lastSelectedShape; }
    void OnChangeGroup(int group) override { shapesManager->lastSelectedShape = group; }
};

} // namespace Zult::SketchAndTint::Logic
