#pragma once

#include "quiz/questions/AQuestionHandler.h"
#include "quiz/questions/grid/AnswerTWH.h"

/// Place in the grid: the child drags texts or pictures from a bar into their cells, and leaves the
/// distractors in the bar. It files no answer.
class QuestionTWHHandler : public AQuestionHandler
{
    Q_OBJECT
    QML_ELEMENT
    /// The `AnswerTWH`s, in the content's order.
    Q_PROPERTY(QVariantList items READ Items NOTIFY itemsChanged)
    Q_PROPERTY(int movableCount READ MovableCount NOTIFY itemsChanged)
    Q_PROPERTY(QStringList cellNames READ CellNames NOTIFY itemsChanged)
    Q_PROPERTY(int columns READ Columns NOTIFY itemsChanged)
    Q_PROPERTY(int rows READ Rows NOTIFY itemsChanged)

public:
    using AQuestionHandler::AQuestionHandler;

    Result<> Check(const QuestionData& question) const override;
    void SetQuestion(QuestionPtr pQuestionData) override;
    void DisplayQuestion() override;
    void Submit() override { Submit_Base(); }
    void DisplayFeedback() override;
    void DisplayExplanation() override;

    /// `place` is the name of a cell, or "Bar".
    Q_INVOKABLE void OnDrop(AnswerTWH* item, const QString& place);

    QVariantList Items() const;
    int MovableCount() const
    {
        return int(std::ranges::count(m_grid.Items(), false, &PlacementGrid::Item::locked));
    }
    QStringList CellNames() const { return m_grid.CellNames(); }
    int Columns() const { return m_grid.Size().width(); }
    int Rows() const { return m_grid.Size().height(); }

signals:
    void itemsChanged();

private:
    void ShowPlaces();
    void RemoveAnswer();

    std::shared_ptr<QuestionTWHData> m_question;
    PlacementGrid m_grid;
    QList<AnswerTWH*> m_answerObjects;
};
