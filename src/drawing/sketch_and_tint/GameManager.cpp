/*
 * Turns presses on the drawing area into changes of the current shape, and button events into the
 * tool, content and thickness that the next press will use. A press is dispatched by the tool's
 * feature; a stroke then grows with each move until EndLine closes it. In between, `m_currentLine`
 * points at a line that the shape's contents hold, so whatever may remove that line has to call
 * EndLine first. Changes to the undo list end in ContentsChanged, while mere movement only
 * switches updating on.
 */
#include "drawing/sketch_and_tint/GameManager.h"

#include "drawing/Log.h"
#include "drawing/sketch_and_tint/canvas/Stamp.h"
#include "platform/Clock.h"

namespace Zult::SketchAndTint::Logic {

using ToolFeature = Tool::ToolFeature;

// The order of the members in the class matters: `m_tools` is filled first, then read for the
// tool, which is read for its content. Index 1 is the brush, the second tool that MakeAll adds.
GameManager::GameManager(QObject* parent)
    : AGameManager(parent), m_currentTool(m_tools[1]), m_currentToolContent(m_currentTool->contents.first())
{
}

void GameManager::Awake()
{
    // Agrees with the starting tool, which is not the hand; from here on ToolClickEvent keeps the
    // two in step.
    cameraDrag->isRunning = false;
    connect(shapesManager, &ShapesManager::opened, this, &GameManager::LoadCurrentShape);
    // ShapesManager emits this before it cleans the shapes, so the pointer to the line is dropped
    // while the line still exists.
    connect(shapesManager, &ShapesManager::cleaning, this, [this] { EndLine(false); });
    connect(&Area(), &DrawingArea::pressed, this, &GameManager::OnDrawAreaClickDown);
    connect(&Area(), &DrawingArea::moved, this, &GameManager::UseLineFeature);
    // Tools without rounded edges, such as the texture, leave nothing after a tap.
    connect(&Area(), &DrawingArea::released, this, [this] { EndLine(m_currentTool->roundedEdges); });
    // The first finger of a pinch always lands a little early, and must not leave a spot.
    connect(&Area(), &DrawingArea::interrupted, this, [this] { EndLine(false); });
    // MakeAll adds a hand, so the search finds one. The hand stays chosen after the pinch.
    connect(&Area(), &DrawingArea::pinchBegan, this,
            [this] { ToolClickEvent(*std::ranges::find(m_tools, ToolFeature::Hand, &Tool::feature)); });
}

void GameManager::Update()
{
    // What Advance returns decides whether updating goes on; once it has stopped, a change has to
    // switch it on again.
    SetUpdating(Contents().Advance(Clock::Get().DeltaTime()));
}

void GameManager::ToolClickEvent(Tool* tool)
{
    if (!tool)
        return;
    // Must come before the content is chosen, because ToolContentClickEvent looks the index up in
    // the current tool.
    Assign(m_currentTool, tool, &GameManager::toolChanged);
    // Keeps the chosen place where the new tool has one, and otherwise takes its last. From place
    // 11 of the textures to the six gradients this gives 5, which is then remembered. The hand has
    // no contents, so the index becomes -1, the lookup fails, and the former content and place
    // survive.
    ToolContentClickEvent(std::min(m_selectedContentIndex, int(tool->contents.size()) - 1));
    cameraDrag->isRunning = tool->feature == ToolFeature::Hand;
}

void GameManager::ToolContentClickEvent(int index)
{
    // `value` gives null for an index out of range, where `[]` would not check.
    ToolContent* content = m_currentTool->contents.value(index);
    if (!content)
        return;
    m_selectedContentIndex = index;
    // The buttons of the other tools follow too; a tool with too few contents goes on wearing what
    // it had.
    for (Tool* tool : m_tools)
        tool->Wear(index);
    Assign(m_currentToolContent, content, &GameManager::contentChanged);
}

void GameManager::ThicknessSizeEvent(double thickness)
{
    if (m_currentTool->DrawsLines())
        Assign(m_currentThickness, thickness, &GameManager::thicknessChanged);
}

void GameManager::PrintClickEvent() const
{
    qCCritical(logDrawing)
        << "Print feature works only in the online web application, \nyou need to export your web "
           "application and deploy it online to your server and test";
}

void GameManager::OnDrawAreaClickDown(QPointF point)
{
    // A shape without a picture takes no paint. An empty canvas has 0 pixels per unit, and
    // OnCanvas divides by that number.
    if (!IsInteractable() || Contents().Sprite().isNull())
        return;
    switch (m_currentTool->feature) {
    case ToolFeature::Line:
        LineFeatureOnClickBegan(OnCanvas(point));
        break;
    case ToolFeature::Stamp:
        Contents().AddStamp(ContentSprite(Stamp::size), OnCanvas(point));
        break;
    case ToolFeature::Fill:
        // A press that fills nothing makes no sound or splash and does not report a change of
        // history.
        if (!Contents().FillPart(OnCanvas(point), m_currentToolContent->MainColor()))
            return;
        // The splash gets the point as it was pressed, not in canvas units.
        emit splashed(point, m_currentToolContent->MainColor());
        break;
    case ToolFeature::Hand:
        return;
    }
    audioSources->PlaySFXClip(m_currentTool->audioClip);
    ContentsChanged();
}

void GameManager::LineFeatureOnClickBegan(QPointF position)
{
    const Tool& tool = *m_currentTool;
    // At the middle thickness, 0.45, the pencil draws 0.45 * 0.45 = 0.2025 units wide and the
    // texture 0.45 * 2.2 = 0.99.
    const double width = m_currentThickness * tool.lineThicknessFactor;
    const double now = Clock::Get().Time();
    // The look of the line is fixed here, so choosing another content during the stroke does not
    // change it.
    Line& line = Contents().BeginLine({.gradientColor = m_currentToolContent->gradientColor,
                                       .width = width,
                                       .grainy = tool.grainy,
                                       .createPaintLines = tool.createPaintLines,
                                       .texture = tool.repeatedTexture ? ContentSprite(width) : QImage()},
                                      now);
    // With both its free points spent here, the paint shows at once and any real move is more than a tap.
    line.AddPoint(position, now);
    line.AddPoint(position, now);
    Assign(m_currentLine, &line, &GameManager::drawingLineChanged);
}

void GameManager::UseLineFeature(QPointF point)
{
    // Moves also arrive with tools that draw no line, and after a stroke was ended early.
    if (!m_currentLine)
        return;
    m_currentLine->AddPoint(OnCanvas(point), Clock::Get().Time());
    // The history needs no signal here: the press already reported the stroke.
    SetUpdating(true);
}

// Calling it again is harmless, since the first call clears `m_currentLine`. That lets undo,
// cleaning, a pinch and the release each end the stroke without asking whether another did.
void GameManager::EndLine(bool keepDot)
{
    Line* line = m_currentLine;
    if (!line)
        return;
    // Cleared before the line may be discarded, so that listeners to the signal never find a
    // pointer to a deleted line.
    Assign(m_currentLine, nullptr, &GameManager::drawingLineChanged);
    // The press itself spent two points, so a higher count means that the finger moved and the
    // stroke stays as it is.
    if (line->GetPointsCount() > 2)
        return;
    if (keepDot)
        line->MakeDot();
    else
        Contents().DiscardLastLine();
    ContentsChanged();
}

void GameManager::UndoClickEvent()
{
    // A tap still under the finger is kept as a dot, so that it is what gets undone. If it were
    // discarded, the undo would take the stroke before it.
    EndLine(true);
    Contents().history.UnDo();
    ContentsChanged();
}

void GameManager::RedoClickEvent()
{
    Contents().history.Redo();
    ContentsChanged();
}

void GameManager::CleanCurrentShapeScreen()
{
    // Clean removes the strokes, so the pointer to the current one has to go first.
    EndLine(false);
    Contents().Clean();
    // Gives the first shape the downloaded picture again, in place of a capture that
    // ReturnShapeSprite may have left there.
    if (!shapesManager->imageDownloaded.isNull())
        shapesManager->shapes.front()->SetSprite(shapesManager->imageDownloaded);
    LoadCurrentShape();
}

void GameManager::MoveShape(int step)
{
    // EndLine works on Contents(), which follows the selection, so the stroke must end before the
    // selection moves.
    EndLine(true);
    const int count = int(shapesManager->shapes.size());
    // Adding the count keeps a step back from going negative: with 5 shapes, -1 from the first
    // gives (0 - 1 + 5) % 5 = 4, the last.
    shapesManager->lastSelectedShape = (shapesManager->lastSelectedShape + step + count) % count;
    LoadCurrentShape();
}

void GameManager::LoadCurrentShape()
{
    ShowShape(Contents().canvas.Rect().size(), shapesManager->lastSelectedShape,
              int(shapesManager->shapes.size()));
    SetUpdating(true);
}

void GameManager::ContentsChanged()
{
    SetUpdating(true);
    emit historyChanged();
}

QPointF GameManager::OnCanvas(QPointF point) const
{
    // On a canvas of 1400 by 1400 pixels there are 1400 / 14 = 100 pixels to the unit, so the
    // fractions (0.5, 0.25) become (700, 350) pixels and then (7, 3.5) units.
    const Canvas& canvas = Contents().canvas;
    const QPointF at = InPicture(point);
    return QPointF(at.x() * canvas.Rect().width(), at.y() * canvas.Rect().height()) / canvas.PixelsPerUnit();
}

QImage GameManager::ContentSprite(double units) const
{
    // Rounded up, so that a small positive size still gets a pixel: 0.484 units at 100 pixels each
    // give 49.
    return m_currentToolContent->Render(qCeil(units * Contents().canvas.PixelsPerUnit()));
}

} // namespace Zult::SketchAndTint::Logic
