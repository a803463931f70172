/*
 * Runs a question answered by selecting grid cells, from the check of its data to the explanation.
 * `CellGrid` holds the selection and the right cells, and this class adds the hint, the errors and
 * the zoom, and signals the view. `Check` has to pass before `SetQuestion`, which takes the grid
 * size for granted. Subclasses decide what counts as right and supply the praise.
 */
#include "quiz/questions/picture/APictureGridHandler.h"

#include "foundation/Extension.h"
#include "quiz/states/Feedback_State.h"

Result<> APictureGridHandler::Check(const QuestionData& question) const
{
    const QString gridSize = dynamic_cast<const QuestionDifferencesData&>(question).answer.gridSize;
    if (!CellGrid::SideOf(gridSize))
        return Error{QString("\"%1\" is no grid size").arg(gridSize)};
    return {};
}

void APictureGridHandler::SetQuestion(QuestionPtr pQuestionData)
{
    m_question = std::dynamic_pointer_cast<QuestionDifferencesData>(pQuestionData);
    m_grid = CellGrid(CellGrid::SideOf(m_question->answer.gridSize).value(), m_question->answer.gridAnswer);
    m_errors.clear();
    m_zoom->Reset();
    Assign(m_remainingHint, 1, &APictureGridHandler::remainingHintChanged);
    emit marksChanged();
    emit picturesChanged();
}

void APictureGridHandler::DisplayQuestion()
{
    DisplayQuestion_Base(*m_question);
    AllowSubmit(true);
}

void APictureGridHandler::ChangeState(int id)
{
    // Once input is closed the selection is frozen, so the marks keep showing what was submitted.
    if (!AcceptsInput())
        return;
    m_grid.Toggle(id);
    emit marksChanged();
}

void APictureGridHandler::ShowHint()
{
    if (m_remainingHint <= 0 || !AcceptsInput())
        return;
    // The hinted cell is one not yet selected, so toggling it selects it.
    if (const auto cell = m_grid.Hint()) {
        m_zoom->Reset(); // The cell may lie outside the enlarged part.
        ChangeState(*cell);
    }
    Assign(m_remainingHint, m_remainingHint - 1, &APictureGridHandler::remainingHintChanged);
}

void APictureGridHandler::Submit()
{
    // Errors are marked before the base class takes over the submission.
    for (const int cell : m_grid.DifferencesErrors())
        ShowError(cell);
    Submit_Base();
    // Right or wrong, the teacher's tool finds 1 here. The score is kept in the score record.
    FileAnswer({{"point", 1}});
}

void APictureGridHandler::ShowError(int id)
{
    m_zoom->Reset();
    m_errors << id;
    emit marksChanged();
}

void APictureGridHandler::DisplayFeedback()
{
    if (AllDifferencesFounded())
        Judge(Verdict::True, Congratulation());
    else
        Judge(Verdict::False, "Dommage ! Tu as fait des erreurs.");
    // The way onward opens after two seconds, which leaves the verdict on screen for a while.
    Extension::StartDelayedCoroutine(this, 2, [this] { feedback_State->SetNext(true); });
}

void APictureGridHandler::DisplayExplanation()
{
    AQuestionHandler::DisplayExplanation();
    // With the question gone both picture getters return an empty string, so the signal makes the
    // view drop its pictures. `DisplayQuestion` needs a new `SetQuestion` after this.
    m_question.reset();
    emit picturesChanged();
}

QVariantList APictureGridHandler::Marks() const
{
    QVariantList marks;
    // An error wins over a selection: a cell that is both selected and listed in `m_errors` reads
    // `Wrong`.
    for (int cell = 0; m_grid.Has(cell); ++cell)
        marks << int(m_errors.contains(cell) ? Wrong : m_grid.Selection()[cell] ? Selected : Unmarked);
    return marks;
}
