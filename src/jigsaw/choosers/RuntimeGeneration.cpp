/*
 * Turns a picture into a playable jigsaw. GeneratePuzzle clears the board and starts
 * GenerateAndPlay, which has the picture cut and gives the result to the game controller. Rows and
 * columns go straight to the generator, so they must be set beforehand.
 */
#include "jigsaw/choosers/RuntimeGeneration.h"

#include "jigsaw/Log.h"

#include <QFileInfo>
#include <QQmlFile>

QString RuntimeGeneration::NameOf(const QUrl& picture)
{
    // Only the last extension goes, so cat.big.png becomes cat.big.
    return QFileInfo(picture.path()).completeBaseName();
}

void RuntimeGeneration::GeneratePuzzle()
{
    if (!puzzleGenerator || !gameController) {
        qCWarning(logJigsaw).noquote() << "Please assign <i>puzzleGenerator</i> and <i>gameController</i> to"
                                       << objectName() << "<b>RuntimeGenerator</b>";
        return;
    }
    gameController->DestroyPuzzle();
    // Ends an earlier run, which could otherwise put its puzzle over the new one.
    StopAllCoroutines();
    StartCoroutine(GenerateAndPlay());
}

void RuntimeGeneration::SetCount(const char* property, double amount)
{
    // The fraction is dropped, so 4.7 becomes 4.
    if (puzzleGenerator)
        puzzleGenerator->setProperty(property, int(amount));
}

Routine RuntimeGeneration::GenerateAndPlay()
{
    emit generationStarted();
    // A failed fetch becomes a null puzzle, which is reported as generationEnded(false).
    const auto puzzle =
        image.isEmpty() ? (co_await puzzleGenerator->CreateFromExternalImage(pathToImage)).value_or(nullptr)
                        : puzzleGenerator->CreatePuzzleFromImage(QImage(QQmlFile::urlToLocalFileOrQrc(image)),
                                                                 NameOf(image));
    if (puzzle) {
        if (clearOldSaves)
            puzzle->ResetProgress(puzzle->name);
        if (generateBackground)
            puzzle->GenerateBackground(puzzleGenerator->GetSourceImage(), true,
                                       puzzleGenerator->IsCentered());
        gameController->puzzle = puzzle;
        gameController->SetEnabled(true);
    }
    emit generationEnded(puzzle != nullptr);
}
