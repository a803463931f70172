#pragma once

#include "jigsaw/cutting/PuzzleGenerator_Runtime.h"
#include "jigsaw/play/GameController.h"
#include "quiz/questions/AQuestionHandler.h"

/// The jigsaw question: the child chooses a shape and a count, assembles the answer's picture, and submits.
class QuestionPuzzleHandler : public AQuestionHandler
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameController* gameController MEMBER gameController)
    Q_PROPERTY(PuzzleGenerator_Runtime* puzzleGenerator MEMBER puzzleGenerator)
    Q_PROPERTY(QStringList piecesTypes MEMBER piecesTypes CONSTANT)
    Q_PROPERTY(QList<int> piecesChoice MEMBER piecesChoice CONSTANT)
    Q_PROPERTY(QString currentPiecesType MEMBER m_currentPiecesType NOTIFY choiceChanged)
    Q_PROPERTY(int piecesIndex MEMBER m_piecesIndex NOTIFY choiceChanged)
    Q_PROPERTY(Stage stage MEMBER m_stage NOTIFY stageChanged)

public:
    enum Stage { Choosing, Generating, Failed, Playing };
    Q_ENUM(Stage)

    using AQuestionHandler::AQuestionHandler;

    void SetQuestion(QuestionPtr pQuestionData) override;
    void DisplayQuestion() override;
    void DisplayAnswer() override { DisplayPuzzle(); }
    void Submit() override;
    void DisplayFeedback() override;
    void Abandon() override;

    Q_INVOKABLE void SelectPiecesType(const QString& name);
    /// Shows the board and, unless the jigsaw exists or is being made, makes it.
    Q_INVOKABLE void DisplayPuzzle();
    /// Goes on without a jigsaw whose picture failed; it counts as not finished.
    Q_INVOKABLE void Skip();
    /// Switches the picture behind the pieces between faint and a mere shadow.
    Q_INVOKABLE void ShowReference();
    /// Take the board's input away, and give it back.
    Q_INVOKABLE void Hide() { SetPlayable(false); }
    Q_INVOKABLE void Show() { SetPlayable(true); }
    void DestroyPuzzle();

    /// The rows and columns cut for a count: one more column than rows, as many rows as the count's square
    /// root allows, two to 35 of each.
    static QSize Grid(int pieces);

    GameController* gameController = nullptr;
    PuzzleGenerator_Runtime* puzzleGenerator = nullptr;
    /// Each names a knob picture in img/jigsaw.
    QStringList piecesTypes{"classic", "heart", "star", "block"};
    /// The counts offered, each one that `Grid` cuts exactly.
    QList<int> piecesChoice{6, 12, 20, 30, 42, 56, 72, 110};
    double backgroundTransparency = 0.3;

signals:
    void choiceChanged();
    void stageChanged();

private:
    Routine Generate();
    void HandOver(const GameController::Puzzle& puzzle);
    void BeginUntimedInput();
    void SetReference(bool clear);
    void SetPlayable(bool playable);
    void SetStage(Stage stage) { Assign(m_stage, stage, &QuestionPuzzleHandler::stageChanged); }
    bool IsAssembled() const { return gameController->puzzle && gameController->puzzle->IsAssembled(); }

    std::shared_ptr<QuestionPuzzleData> m_currentQuestion;
    QString m_currentPiecesType = piecesTypes.first();
    int m_piecesIndex = 0;
    Stage m_stage = Choosing;
    RoutineHandle m_generation;
};
