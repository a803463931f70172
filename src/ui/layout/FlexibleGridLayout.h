#pragma once

#include <QQuickItem>

/// Lays its visible children out in a grid that fills it.
class FlexibleGridLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FitType fitType MEMBER fitType NOTIFY settingsChanged)
    Q_PROPERTY(int rows MEMBER rows NOTIFY settingsChanged)
    Q_PROPERTY(int columns MEMBER columns NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF cellSize MEMBER cellSize NOTIFY settingsChanged)
    Q_PROPERTY(QPointF spacing MEMBER spacing NOTIFY settingsChanged)
    Q_PROPERTY(double leftPadding MEMBER leftPadding NOTIFY settingsChanged)
    Q_PROPERTY(double rightPadding MEMBER rightPadding NOTIFY settingsChanged)
    Q_PROPERTY(double topPadding MEMBER topPadding NOTIFY settingsChanged)
    Q_PROPERTY(double bottomPadding MEMBER bottomPadding NOTIFY settingsChanged)
    Q_PROPERTY(bool fitX MEMBER fitX NOTIFY settingsChanged)
    Q_PROPERTY(bool fitY MEMBER fitY NOTIFY settingsChanged)
    Q_PROPERTY(bool widthToHeight MEMBER widthToHeight NOTIFY settingsChanged)
    Q_PROPERTY(bool heightToWidth MEMBER heightToWidth NOTIFY settingsChanged)
    Q_PROPERTY(bool mirrored MEMBER mirrored NOTIFY settingsChanged)

public:
    /// The first three start from the smallest square grid, and always fit both ways.
    enum FitType { Uniform, Width, Height, FixedRows, FixedColumns };
    Q_ENUM(FitType)

    explicit FlexibleGridLayout(QQuickItem* parent = nullptr);

    FitType fitType = Uniform;
    int rows = 1;
    int columns = 1;
    QSizeF cellSize{100, 100};
    QPointF spacing;
    double leftPadding = 0;
    double rightPadding = 0;
    double topPadding = 0;
    double bottomPadding = 0;
    /// The cells' width, or height, follows from the grid's.
    bool fitX = false;
    bool fitY = false;
    /// Square cells, as high as they are wide, or as wide as they are high.
    bool widthToHeight = false;
    bool heightToWidth = false;
    /// Rows run from the right.
    bool mirrored = false;

signals:
    void settingsChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ChooseShape(int childCounts);
    void ChooseCellSize();
};
