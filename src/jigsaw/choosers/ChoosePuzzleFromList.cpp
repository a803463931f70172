/*
 * Offers prepared jigsaws and puts a copy of the chosen one on the game controller. Choices keeps
 * the order of m_puzzles, so an entry's position is the id that SwitchPuzzle expects. Enabling the
 * component starts the active jigsaw and then disables the component.
 */
#include "jigsaw/choosers/ChoosePuzzleFromList.h"

#include "jigsaw/Log.h"

void ChoosePuzzleFromList::SetPuzzles(std::vector<Puzzles> puzzles)
{
    m_puzzles = std::move(puzzles);
    emit changed();
}

QVariantList ChoosePuzzleFromList::Choices() const
{
    QVariantList choices;
    for (const auto& [puzzle, background] : m_puzzles)
        choices << QVariantMap{{"name", puzzle.name}, {"image", background ? background->image : QImage()}};
    return choices;
}

void ChoosePuzzleFromList::SwitchPuzzle(int id)
{
    const auto listed = [this](int index) { return index >= 0 && index < std::ssize(m_puzzles); };
    if (!listed(id)) {
        qCWarning(logJigsaw)
            << "Saved puzzle number is out of <i>Puzzles list</i> in <b>ChoosePuzzle</b> component";
        id = activePuzzle;
    }
    // With an empty list even activePuzzle is out of range, and the board stays as it is.
    if (!listed(id) || !gameController)
        return;

    activePuzzle = id;
    const auto& [puzzle, background] = m_puzzles[id];
    // Clears the old puzzle while the controller still points to it.
    gameController->DestroyPuzzle();
    gameController->puzzle = std::make_shared<PuzzleController>(puzzle);
    gameController->puzzle->SetOrigin(puzzlePosition);
    gameController->puzzle->background =
        background ? std::make_shared<PuzzleBackground>(*background) : nullptr;
    gameController->SetEnabled(true);
    emit changed();
}

void ChoosePuzzleFromList::OnEnable()
{
    if (!gameController) {
        qCWarning(logJigsaw) << "There's no <i>GameController</i> assigned to <b>ChoosePuzzle</b> component";
        gameController = parent()->findChild<GameController*>();
    }
    SwitchPuzzle(activePuzzle);
    // Switching off here lets the next enabling start the jigsaw afresh.
    SetEnabled(false);
}
