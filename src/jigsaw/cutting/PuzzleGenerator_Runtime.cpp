/*
 * Cuts a picture into pieces and lays them out as a solved puzzle. CreateFromExternalImage loads
 * the picture and hands it to CreatePuzzleFromImage, which scales it, clamps the settings, cuts,
 * and lets BuildPuzzle turn pixels into world units. The knob has to be set before, since its
 * width limits the piece size.
 */
#include "jigsaw/cutting/PuzzleGenerator_Runtime.h"

#include "jigsaw/Log.h"
#include "jigsaw/cutting/PuzzleCutter.h"
#include "jigsaw/pictures/TextureUtility.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace {

// The millisecond within the current second, 0 to 999.
quint32 PresentMillisecond()
{
    return Clock::Get().Now().time().msec();
}

} // namespace

PuzzleGenerator_Runtime::PuzzleGenerator_Runtime(QObject* parent)
    : Behaviour(parent), PuzzleSettings{.allowedDistance = 0.75}
{
}

Task<PuzzleGenerator_Runtime::Puzzle> PuzzleGenerator_Runtime::CreateFromExternalImage(QString imagePath)
{
    // Drops the previous puzzle before the wait, so it is not offered here while the new picture
    // loads.
    Clear();
    const auto picture = co_await TextureUtility::LoadTexture(imagePath);
    if (!picture)
        co_return picture.error();
    if (!CreatePuzzleFromImage(*picture))
        co_return Error{"The picture cannot be cut", Error::Kind::DataProcessing};
    co_return puzzle;
}

PuzzleGenerator_Runtime::Puzzle PuzzleGenerator_Runtime::CreatePuzzleFromImage(const QImage& source,
                                                                               const QString& pictureName)
{
    m_image = imageScale == 1
                  ? source
                  : TextureUtility::Scale(source, int(Culture::Round(imageScale * source.width())),
                                          int(Culture::Round(imageScale * source.height())));
    puzzle = nullptr;
    puzzleGrid.clear();
    // Keeps the square between two and four knob widths: a knob 40 wide turns the default 200 into
    // 160.
    elementBaseSize = std::clamp(elementBaseSize, 2 * subElement.width(), 4 * subElement.width());
    pixelsPerUnit = std::clamp(pixelsPerUnit, 10, 1024);
    cols = std::clamp(cols, 2, 35);
    rows = std::clamp(rows, 2, 35);
    // Sent after the clamping, so that listeners read the values really used.
    emit gridChanged();

    QRandomGenerator random(PresentMillisecond());
    auto elements =
        PuzzleCutter::GeneratePuzzlePieces({cols, rows}, subElement, elementBaseSize, m_image, random);
    if (!elements) {
        qCWarning(logJigsaw).noquote()
            << "<color=red>SOMETHING WENT WRONG!</color> \n" + elements.error().message;
        return nullptr;
    }
    puzzleGrid = std::move(*elements);

    puzzle = BuildPuzzle(pictureName);
    puzzle->Prepare();
    // After the preparation, so that these offsets replace the ones it works out.
    static_cast<PuzzleSettings&>(*puzzle) = *this;
    Settings::Get().SetInt(puzzle->name + "_X", cols);
    Settings::Get().SetInt(puzzle->name + "_Y", rows);
    return puzzle;
}

void PuzzleGenerator_Runtime::Clear()
{
    puzzle = nullptr;
    puzzleGrid.clear();
    m_image = {};
}

void PuzzleGenerator_Runtime::SetKnob(const QString& resource)
{
    m_knob = resource;
    subElement = QImage(Resources::Find(resource));
}

PuzzleGenerator_Runtime::Puzzle PuzzleGenerator_Runtime::BuildPuzzle(const QString& pictureName) const
{
    auto made = std::make_shared<PuzzleController>();
    made->name = "Puzzle_" + pictureName + QString("_%1x%2").arg(cols).arg(rows);
    made->grid = {cols, rows};
    // The function itself is handed over, not a number, so a later call reads the clock anew.
    made->seed = PresentMillisecond;
    made->shadowColor = shadowColor;
    if (useShadows)
        made->shadowOffset = shadowOffset;

    // At 100 pixels per unit an 800 by 600 picture is 8 by 6. With 4 columns, 3 rows and a centred
    // anchor, piece 5 falls in column 1, row 1, and its home is (-2, 1).
    const QSizeF whole = QSizeF(m_image.size()) / pixelsPerUnit;
    const QSizeF cell(whole.width() / cols, whole.height() / rows);
    const QPointF corner = IsCentered() ? QPointF(-whole.width(), whole.height()) / 2 : QPointF();
    // Ids run row by row and equal the index in `pieces`, on which BoardNode relies.
    for (int id = 0; const auto& element : puzzleGrid) {
        const QPoint place(id % cols, id / cols);
        const QPointF home = corner + QPointF(cell.width() * place.x(), -cell.height() * place.y());
        // The shape is relative to the cell's top left corner: a texture 2.5 units square with
        // pivot (0.2, 0.8) starts at (-0.5, -2).
        const QSizeF size = QSizeF(element.texture.size()) / pixelsPerUnit;
        made->pieces.push_back({
            .id = id++,
            .gridPosition = place,
            .startPosition = home,
            .cell = cell,
            .shape = {QPointF(-element.pivot.x() * size.width(), -element.pivot.y() * size.height()), size},
            .texture = element.texture,
            .mask = element.mask,
            .position = home,
        });
    }
    return made;
}
