/*
 * Finds saved jigsaws by probing the settings for key names built from a picture's name and a grid
 * size. CheckSaves fills m_loadDatas, Buttons presents it in the same order, and LoadGenerated
 * takes an index into it, sets picture and size on the generation processor and starts it. The
 * list is a snapshot that changes only when CheckSaves runs again.
 */
#include "jigsaw/choosers/LoadGeneratedPuzzles.h"

#include "jigsaw/Log.h"
#include "platform/Settings.h"

namespace {

QString GridText(int columns, int rows)
{
    return QString("%1x%2").arg(columns).arg(rows);
}

} // namespace

void LoadGeneratedPuzzles::CheckSaves()
{
    const auto& settings = Settings::Get();
    m_loadDatas.clear();
    for (const QUrl& image : sourceImages) {
        const QString prefix = "Puzzle_" + RuntimeGeneration::NameOf(image) + '_';
        // Tries each size below the exclusive maximum, by default 2 to 49 each way, or 2304
        // lookups a picture. For cat.png at 4 by 3 the key is Puzzle_cat_4x3.
        for (int x = 2; x < maxPuzzleSize.width(); ++x) {
            for (int y = 2; y < maxPuzzleSize.height(); ++y) {
                if (const QString name = prefix + GridText(x, y); settings.HasKey(name))
                    m_loadDatas.append(
                        {image, {settings.GetInt(name + "_X", x), settings.GetInt(name + "_Y", y)}});
            }
        }
    }
    emit buttonsChanged();
}

QVariantList LoadGeneratedPuzzles::Buttons() const
{
    QVariantList buttons;
    for (const auto& [image, grid] : m_loadDatas) {
        const QString label = RuntimeGeneration::NameOf(image) + ' ' + GridText(grid.width(), grid.height());
        buttons << QVariantMap{{"image", image}, {"label", label}};
    }
    return buttons;
}

void LoadGeneratedPuzzles::LoadGenerated(int index)
{
    if (!generationProcessor || index < 0 || index >= m_loadDatas.size())
        return;
    // Taken as copies, so they stay valid even if a handler of imageChanged has the list rebuilt.
    const auto [image, grid] = m_loadDatas[index];
    // Setting it as a property emits imageChanged, which writing the field would not.
    generationProcessor->setProperty("image", image);
    generationProcessor->SetCols(grid.width());
    generationProcessor->SetRows(grid.height());
    for (auto* panel : {generationUI, scroll}) {
        if (panel)
            panel->setVisible(false);
    }
    generationProcessor->GeneratePuzzle();
}

void LoadGeneratedPuzzles::PrepareNewGeneration(const QUrl& image)
{
    Cleanup("Puzzle_" + RuntimeGeneration::NameOf(image));
}

void LoadGeneratedPuzzles::CleanupCurrent()
{
    const QString name = RuntimeGeneration::NameOf(generationProcessor->image);
    Cleanup(name);
    qCInfo(logJigsaw) << (Settings::Get().HasKey(name) ? "True" : "False");
}

void LoadGeneratedPuzzles::Cleanup(const QString& puzzleName)
{
    // Without a key of the bare name nothing is deleted, even if suffixed keys remain.
    if (!Settings::Get().HasKey(puzzleName))
        return;
    for (const char* suffix : {"", "_Positions", "_X", "_Y"})
        Settings::Get().DeleteKey(puzzleName + suffix);
}

void LoadGeneratedPuzzles::Start()
{
    if (generationUI)
        generationUI->setVisible(false);
    else
        qCWarning(logJigsaw) << "Please assign generationUI";
    if (!generationProcessor)
        qCWarning(logJigsaw) << "Please assign runtimeGeneration";
    CheckSaves();
}
