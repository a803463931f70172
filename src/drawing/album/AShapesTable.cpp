/*
 * Cuts a tool's sprites into pages of thumbnails and keeps the slider in step with them. OnEnable
 * rebuilds the pages and announces them before it gives the slider their count and starting page;
 * Awake passes later page changes to OnChangeGroup.
 */
#include "drawing/album/AShapesTable.h"

#include "drawing/Log.h"

void AShapesTable::AlbumShapeEvent(int ID)
{
    m_selectedShape = ID;
    emit shapeSelected();
}

void AShapesTable::Awake()
{
    connect(scrollSlider, &ScrollSlider::groupChanged, this, [this] {
        if (saveLastSelectedGroup && !m_groups.isEmpty())
            OnChangeGroup(scrollSlider->CurrentGroupIndex());
    });
}

void AShapesTable::OnEnable()
{
    const QList<QImage> sprites = Sprites();
    m_groups.clear();
    // With FirstID 1, six shapes per group and fourteen sprites, pages 01 to 03 hold IDs 1 to 6, 7
    // to 12 and 13 to 14.
    for (int first = 0; first < sprites.size(); first += shapesPerGroup) {
        QVariantList shapes;
        for (const QImage& sprite : sprites.mid(first, shapesPerGroup))
            shapes << QVariantMap{{"ID", FirstID() + first + int(shapes.size())}, {"sprite", sprite}};
        const QString number = QString::number(m_groups.size() + 1).rightJustified(2, '0');
        m_groups << QVariantMap{{"number", number}, {"shapes", shapes}};
    }
    qCInfo(logDrawing) << (sprites.isEmpty() ? "There are no Shapes found" : "New shapes have been created");
    emit built();
    scrollSlider->Init(int(m_groups.size()), saveLastSelectedGroup && !sprites.isEmpty() ? SavedGroup() : 0);
}
