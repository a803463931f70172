/*
 * Runs a jigsaw question from statement to verdict, with m_stage deciding what may happen next.
 * DisplayPuzzle starts the Generate coroutine, which ends in HandOver and the Playing stage, or in
 * Failed, from where the child may try again or Skip. Submit files whether the puzzle is
 * assembled, and DisplayFeedback judges by the same test. SetQuestion, DisplayFeedback and Abandon
 * clear up through DestroyPuzzle, which brings the stage back to Choosing.
 */
#include "jigsaw/QuestionPuzzleHandler.h"

#include "jigsaw/Log.h"
#include "quiz/states/Feedback_State.h"
#include "quiz/states/Question_State.h"

#include <cmath>

void QuestionPuzzleHandler::SetQuestion(QuestionPtr pQuestionData)
{
    // The cast is unchecked, so the question must really be a QuestionPuzzleData.
    m_currentQuestion = std::static_pointer_cast<QuestionPuzzleData>(pQuestionData);
    DestroyPuzzle();
}

void QuestionPuzzleHandler::DisplayQuestion()
{
    // A count that content chose before the offered counts were those cut, such as 9 for 3 × 4, finds the
    // one that cuts the same grid.
    const QSize suggestedGrid = Grid(m_currentQuestion->answer.pieces);
    const auto suggested =
        std::ranges::find_if(piecesChoice, [&](int count) { return Grid(count) == suggestedGrid; });
    Assign(m_piecesIndex, suggested == piecesChoice.end() ? 0 : int(suggested - piecesChoice.begin()),
           &QuestionPuzzleHandler::choiceChanged);

    // Works on a copy of the base part, so that the shared question keeps its text and pictures. A
    // statement without image, video or sound shows the answer's picture instead of its text.
    QuestionData statement = *m_currentQuestion;
    if (statement.questionImgs.isEmpty() && statement.questionVideos.isEmpty() &&
        statement.questionAudio.isNull()) {
        statement.questionImgs = {m_currentQuestion->answer.answerImg};
        statement.questionText.clear();
    }
    DisplayQuestion_Base(statement);
}

QSize QuestionPuzzleHandler::Grid(int pieces)
{
    constexpr int least = 2;
    constexpr int most = 35;
    // For 20, the root 4.47 is cut to 4, giving 5 columns by 4 rows. A count of 0 or less gives 2
    // by 2, as both numbers are raised to the least.
    const int rows = int(std::sqrt(double(std::max(pieces, 0))));
    return {std::clamp(rows + 1, least, most), std::clamp(rows, least, most)};
}

void QuestionPuzzleHandler::SelectPiecesType(const QString& name)
{
    Assign(m_currentPiecesType, name, &QuestionPuzzleHandler::choiceChanged);
    qCInfo(logJigsaw).noquote() << name << "is selected";
}

void QuestionPuzzleHandler::DisplayPuzzle()
{
    ShowAnswerPanel(true);
    // While a jigsaw is being made or played, a further call only shows the panel.
    if (m_stage == Choosing || m_stage == Failed)
        m_generation = StartCoroutine(Generate());
}

Routine QuestionPuzzleHandler::Generate()
{
    SetStage(Generating);
    const QSize grid = Grid(piecesChoice.value(m_piecesIndex));
    qCInfo(logJigsaw) << "pieces:" << grid.height();
    puzzleGenerator->SetKnob("img/jigsaw/" + m_currentPiecesType);
    puzzleGenerator->rows = grid.height();
    puzzleGenerator->cols = grid.width();
    puzzleGenerator->decomposeToLeft = true;
    puzzleGenerator->decomposeToRight = puzzleGenerator->decomposeToTop = puzzleGenerator->decomposeToBottom =
        false;

    if (const auto puzzle =
            co_await puzzleGenerator->CreateFromExternalImage(m_currentQuestion->answer.answerImg))
        HandOver(*puzzle);
    else
        SetStage(Failed);
}

void QuestionPuzzleHandler::HandOver(const GameController::Puzzle& puzzle)
{
    // Pieces move flat, exactly under the finger, held where they were touched.
    puzzle->dragOffsetZ = puzzle->dragTiltSpeed = puzzle->mobileDragOffsetY = 0;
    puzzle->centerDraggedPiece = false;
    // The controller must hold the puzzle before SetReference, which reaches the background
    // through it.
    gameController->puzzle = puzzle;
    gameController->SetEnabled(true);
    puzzle->GenerateBackground(puzzleGenerator->GetSourceImage(), true, true);
    SetReference(m_currentQuestion->answer.isDisplayReference);
    gameController->StartPuzzle(puzzle);
    gameController->ResetPuzzle();

    BeginUntimedInput();
    AllowSubmit(true);
}

void QuestionPuzzleHandler::BeginUntimedInput()
{
    SetStage(Playing);
    player_Input_State->SetNoTime(true);
    player_Input_State->SetFreeze(true);
    question_State->SetNext(true);
}

void QuestionPuzzleHandler::Skip()
{
    if (m_stage != Failed)
        return;
    // Leaving Failed keeps a second Skip from submitting again.
    BeginUntimedInput();
    player_Input_State->SetSubmit(true);
    Submit();
}

void QuestionPuzzleHandler::Submit()
{
    Submit_Base();
    FileAnswer({{"isEnded", IsAssembled()}});
}

void QuestionPuzzleHandler::DisplayFeedback()
{
    // IsAssembled reads the controller's puzzle, so the verdict comes before DestroyPuzzle.
    if (IsAssembled())
        Judge(Verdict::True, "Bravo ! Ton puzzle est magnifique");
    else
        Judge(Verdict::False, "Dommage ! Ton puzzle n'est pas fini");
    DestroyPuzzle();
    feedback_State->SetNext(true);
}

void QuestionPuzzleHandler::Abandon()
{
    DestroyPuzzle();
    AQuestionHandler::Abandon();
}

void QuestionPuzzleHandler::ShowReference()
{
    // A red of 0 means the black tint is showing, so the white one is next.
    if (gameController->puzzle)
        SetReference(gameController->puzzle->background->color.red() == 0);
}

void QuestionPuzzleHandler::SetReference(bool clear)
{
    QColor color = clear ? Qt::white : Qt::black;
    color.setAlphaF(float(backgroundTransparency));
    gameController->puzzle->background->color = color;
    gameController->gameCamera->update();
}

void QuestionPuzzleHandler::SetPlayable(bool playable)
{
    gameController->gameCamera->setEnabled(playable);
}

void QuestionPuzzleHandler::DestroyPuzzle()
{
    // Generation stops first, so that a late picture is not handed over to the emptied board.
    m_generation.Stop();
    gameController->ResetHimt();
    gameController->DestroyPuzzle();
    puzzleGenerator->Clear();
    // Undoes an earlier Hide, which would otherwise leave the next board without input.
    SetPlayable(true);
    SetStage(Choosing);
}
