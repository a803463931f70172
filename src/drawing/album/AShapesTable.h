#pragma once

#include "drawing/album/ScrollSlider.h"

#include <QImage>

/// A tool's shapes as pages of thumbnails, which `ShapeAlbum` shows. It is built each time it appears.
class AShapesTable : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(ScrollSlider* scrollSlider MEMBER scrollSlider)
    Q_PROPERTY(int shapesPerGroup MEMBER shapesPerGroup NOTIFY built)
    Q_PROPERTY(int columnsPerGroup MEMBER columnsPerGroup NOTIFY built)
    Q_PROPERTY(bool createGroupsPointers MEMBER createGroupsPointers NOTIFY built)
    Q_PROPERTY(bool saveLastSelectedGroup MEMBER saveLastSelectedGroup)
    Q_PROPERTY(QVariantList groups MEMBER m_groups NOTIFY built)
    Q_PROPERTY(int selectedShape MEMBER m_selectedShape NOTIFY shapeSelected)

public:
    using Behaviour::Behaviour;

    /// Selects the thumbnail of that `ID`.
    Q_INVOKABLE virtual void AlbumShapeEvent(int ID);
    /// The `ID` of the thumbnail tapped last, or -1.
    int SelectedShape() const { return m_selectedShape; }

    ScrollSlider* scrollSlider = nullptr;
    int shapesPerGroup = 1;
    int columnsPerGroup = 1;
    bool createGroupsPointers = true;
    bool saveLastSelectedGroup = true;

signals:
    void built();
    void shapeSelected();

protected:
    void Awake() override;
    void OnEnable() override;

    virtual QList<QImage> Sprites() const = 0;
    /// The `ID` of the first thumbnail.
    virtual int FirstID() const = 0;
    virtual int SavedGroup() const = 0;
    virtual void OnChangeGroup(int group) = 0;

private:
    /// Each page is { number: "01", shapes: [{ ID, sprite }] }.
    QVariantList m_groups;
    int m_selectedShape = -1;
};
