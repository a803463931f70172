#pragma once

#include "drawing/common/AGameManager.h"
#include "drawing/sketch_and_tint/ShapesManager.h"
#include "drawing/sketch_and_tint/Tool.h"

namespace Zult::SketchAndTint::Logic {

/// The free-drawing screen's controller: the tool, content and thickness in hand, and what a press does with
/// them. The place of the chosen content is shared by all tools.
class GameManager : public AGameManager
{
    Q_OBJECT
    Q_PROPERTY(Zult::SketchAndTint::Logic::ShapesManager* shapesManager MEMBER shapesManager)
    Q_PROPERTY(QVariantList tools READ Tools CONSTANT)
    Q_PROPERTY(QList<double> thicknesses READ Thicknesses CONSTANT)
    Q_PROPERTY(Zult::SketchAndTint::Logic::Tool* currentTool READ CurrentTool NOTIFY toolChanged)
    Q_PROPERTY(Zult::SketchAndTint::Logic::ToolContent* currentToolContent READ CurrentToolContent NOTIFY
                   contentChanged)
    Q_PROPERTY(double currentThickness READ CurrentThickness NOTIFY thicknessChanged)
    Q_PROPERTY(bool drawingLine READ IsDrawingLine NOTIFY drawingLineChanged)

public:
    explicit GameManager(QObject* parent = nullptr);

    QVariantList Tools() const { return QVariant::fromValue(m_tools).value<QVariantList>(); }
    /// In world units.
    static QList<double> Thicknesses() { return {0.22, 0.45, 0.85}; }
    Tool* CurrentTool() const { return m_currentTool; }
    ToolContent* CurrentToolContent() const { return m_currentToolContent; }
    double CurrentThickness() const { return m_currentThickness; }
    bool IsDrawingLine() const { return m_currentLine; }
    DrawingContents& Contents() const { return shapesManager->CurrentShape(); }

    Q_INVOKABLE void ToolClickEvent(Zult::SketchAndTint::Logic::Tool* tool);
    /// Chooses the current tool's content of that index.
    Q_INVOKABLE void ToolContentClickEvent(int index);
    /// Only a tool that draws lines has a thickness.
    Q_INVOKABLE void ThicknessSizeEvent(double thickness);
    Q_INVOKABLE void PrintClickEvent() const;

    bool CanUndo() const override { return shapesManager && Contents().history.CanUndo(); }
    bool CanRedo() const override { return shapesManager && Contents().history.CanRedo(); }
    void UndoClickEvent() override;
    void RedoClickEvent() override;
    void CleanCurrentShapeScreen();

    ShapesManager* shapesManager = nullptr;

signals:
    void toolChanged();
    void contentChanged();
    void thicknessChanged();
    void drawingLineChanged();

protected:
    void Awake() override;
    void Update() override;
    void MoveShape(int step) override;
    void Trash() override { CleanCurrentShapeScreen(); }

private:
    void LoadCurrentShape();
    void OnDrawAreaClickDown(QPointF point);
    void LineFeatureOnClickBegan(QPointF position);
    void UseLineFeature(QPointF point);
    /// Ends the stroke. If it is only a tap, it becomes a dot or, without `keepDot`, nothing.
    void EndLine(bool keepDot);
    void ContentsChanged();
    QPointF OnCanvas(QPointF point) const;
    QImage ContentSprite(double units) const;

    const QList<Tool*> m_tools = Tool::MakeAll(this);
    Tool* m_currentTool;
    ToolContent* m_currentToolContent;
    int m_selectedContentIndex = 0;
    double m_currentThickness = Thicknesses()[1];
    Line* m_currentLine = nullptr;
};

} // namespace Zult::SketchAndTint::Logic
