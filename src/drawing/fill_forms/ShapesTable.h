/*
 * Connects the album pages to the shapes manager: it supplies the pictures and keeps the album's
 * selected shape in step with taps and page turns.
 */
#pragma once

#include "drawing/album/AShapesTable.h"
#include "drawing/fill_forms/ShapesManager.h"

namespace Zult::FillForms {

/// The selected album of the colouring tool. It opens on the page of the album's last selected shape.
class ShapesTable : public AShapesTable
{
    Q_OBJECT
    Q_PROPERTY(Zult::FillForms::ShapesManager* shapesManager MEMBER shapesManager)

public:
    using AShapesTable::AShapesTable;

    void AlbumShapeEvent(int ID) override
    {
        Album()->lastSelectedShape = ID;
        AShapesTable::AlbumShapeEvent(ID);
    }

    ShapesManager* shapesManager = nullptr;

protected:
    QList<QImage> Sprites() const override
    {
        QList<QImage> sprites;
        if (Album())
            std::ranges::transform(Album()->shapes, std::back_inserter(sprites),
                                   &ShapesManager::Shape::sprite);
        return sprites;
    }

    // IDs start at 0 because they serve directly as indexes into the album's shapes.
    int FirstID() const override { return 0; }
    // Whole division gives the page: shape 7 with 3 to a page is on page 2, counted from 0.
    int SavedGroup() const override { return Album()->lastSelectedShape / shapesPerGroup; }

    void OnChangeGroup(int group) override
    {
        // Only with one shape to a page does the page number name a shape; otherwise the selection
        // stays.
        if (shapesPerGroup == 1)
            Album()->lastSelectedShape = group;
    }

private:
    ShapesManager::Album* Album() const { return shapesManager ? shapesManager->CurrentAlbum() : nullptr; }
};

} // namespace Zult::FillForms
