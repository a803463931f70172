#pragma once

#include "jigsaw/play/GameController.h"

/// Switches the game controller between prepared jigsaws. It plays copies, so each starts whole again.
class ChoosePuzzleFromList : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameController* gameController MEMBER gameController)
    Q_PROPERTY(int activePuzzle MEMBER activePuzzle NOTIFY changed)
    Q_PROPERTY(QPointF puzzlePosition MEMBER puzzlePosition)
    /// Each has a `name` and, with a background, its `image`.
    Q_PROPERTY(QVariantList choices READ Choices NOTIFY changed)

public:
    struct Puzzles {
        PuzzleController puzzle;
        std::optional<PuzzleBackground> background;
    };

    using Behaviour::Behaviour;

    void SetPuzzles(std::vector<Puzzles> puzzles);
    QVariantList Choices() const;
    /// An id outside the list means the active one.
    Q_INVOKABLE void SwitchPuzzle(int id);

    GameController* gameController = nullptr;
    int activePuzzle = 0;
    QPointF puzzlePosition;

signals:
    void changed();

protected:
    /// Switches to the active jigsaw, once for each enabling.
    void OnEnable() override;

private:
    std::vector<Puzzles> m_puzzles;
};
