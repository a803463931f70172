/*
 * Keeps a PlacementGrid and one tile for each of its items, matched by index. A drop changes the
 * grid first, and ShowPlaces then copies every item's place to its tile. Judging reads the grid,
 * not the tiles. RemoveAnswer drops the tiles alone, so the grid stays as it was until the next
 * DisplayQuestion.
 */
#include "quiz/questions/grid/QuestionTWHHandler.h"

Result<> QuestionTWHHandler::Check(const QuestionData& question) const
{
    if (const auto grid = PlacementGrid::Of(dynamic_cast<const QuestionTWHData&>(question).answers); !grid)
        return grid.error();
    return {};
}

void QuestionTWHHandler::SetQuestion(QuestionPtr pQuestionData)
{
    m_question = std::dynamic_pointer_cast<QuestionTWHData>(pQuestionData);
    RemoveAnswer();
}

void QuestionTWHHandler::DisplayQuestion()
{
    // Needs answers that Check has accepted, as the result is used without a test.
    m_grid = *PlacementGrid::Of(m_question->answers);
    m_grid.ShuffleAnswers();
    for (const auto& item : m_grid.Items())
        m_answerObjects << new AnswerTWH(item, this);
    ShowPlaces();
    emit itemsChanged();

    DisplayQuestion_Base(*m_question);
    // Allowed from the start, since no drop is required before submitting.
    AllowSubmit(true);
}

void QuestionTWHHandler::OnDrop(AnswerTWH* item, const QString& place)
{
    // A tile that is no longer listed has no index in the grid.
    if (!AcceptsInput() || !m_answerObjects.contains(item))
        return;
    m_grid.Drop(int(m_answerObjects.indexOf(item)), place);
    ShowPlaces();
}

void QuestionTWHHandler::DisplayFeedback()
{
    for (int item = 0; item < m_answerObjects.size(); ++item)
        m_answerObjects[item]->ShowResult(m_grid.Items()[item].CheckAnswer());
    Judge(std::ranges::all_of(m_grid.Items(), &PlacementGrid::Item::CheckAnswer) ? Verdict::True
                                                                                 : Verdict::False);
}

void QuestionTWHHandler::DisplayExplanation()
{
    AQuestionHandler::DisplayExplanation();
    RemoveAnswer();
}

QVariantList QuestionTWHHandler::Items() const
{
    QVariantList items;
    for (AnswerTWH* item : m_answerObjects)
        items << QVariant::fromValue(item);
    return items;
}

void QuestionTWHHandler::ShowPlaces()
{
    const QStringList cells = m_grid.CellNames();
    for (int item = 0; item < m_answerObjects.size(); ++item) {
        // An item missing from either list gets -1 from indexOf, which is how its tile knows where
        // it is not.
        m_answerObjects[item]->SetCell(int(cells.indexOf(m_grid.Items()[item].place)),
                                       int(m_grid.Bar().indexOf(item)));
    }
}

void QuestionTWHHandler::RemoveAnswer()
{
    const auto removed = std::exchange(m_answerObjects, {});
    // Sent once the list is empty, so that the scene lets go of the tiles before they are deleted.
    emit itemsChanged();
    for (AnswerTWH* item : removed)
        item->deleteLater();
}
