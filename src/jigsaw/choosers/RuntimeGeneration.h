#pragma once

#include "jigsaw/cutting/PuzzleGenerator_Runtime.h"
#include "jigsaw/play/GameController.h"

/// Generates a jigsaw of the chosen size and hands it to the game controller.
class RuntimeGeneration : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PuzzleGenerator_Runtime* puzzleGenerator MEMBER puzzleGenerator)
    Q_PROPERTY(GameController* gameController MEMBER gameController)
    Q_PROPERTY(QUrl image MEMBER image NOTIFY imageChanged)
    Q_PROPERTY(QString pathToImage MEMBER pathToImage)
    Q_PROPERTY(bool generateBackground MEMBER generateBackground)
    Q_PROPERTY(bool clearOldSaves MEMBER clearOldSaves)

public:
    using Behaviour::Behaviour;

    /// What a picture is called in the names of its jigsaws: its file's name, without the extension.
    static QString NameOf(const QUrl& picture);

    Q_INVOKABLE void GeneratePuzzle();
    Q_INVOKABLE void SetRows(double amount) { SetCount("rows", amount); }
    Q_INVOKABLE void SetCols(double amount) { SetCount("cols", amount); }

    PuzzleGenerator_Runtime* puzzleGenerator = nullptr;
    GameController* gameController = nullptr;
    QUrl image;          ///< A packaged or local picture.
    QString pathToImage; ///< Fetched when there is no `image`.
    bool generateBackground = true;
    bool clearOldSaves = true;

signals:
    void imageChanged();
    void generationStarted();
    void generationEnded(bool succeeded);

private:
    void SetCount(const char* property, double amount);
    Routine GenerateAndPlay();
};
