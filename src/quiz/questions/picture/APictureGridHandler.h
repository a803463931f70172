#pragma once

#include "quiz/questions/AQuestionHandler.h"
#include "quiz/questions/picture/PinchZoom.h"
#include "quiz/rules/CellGrid.h"

/// The working of the questions in which the child selects cells of a grid laid over a picture.
class APictureGridHandler : public AQuestionHandler
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString answerImg READ AnswerImg NOTIFY picturesChanged)
    Q_PROPERTY(QString compareImg READ CompareImg NOTIFY picturesChanged)
    Q_PROPERTY(int side READ Side NOTIFY picturesChanged)
    /// The `Mark` of each cell.
    Q_PROPERTY(QVariantList marks READ Marks NOTIFY marksChanged)
    Q_PROPERTY(int remainingHint READ RemainingHint NOTIFY remainingHintChanged)
    Q_PROPERTY(PinchZoom* zoom READ Zoom CONSTANT)

public:
    enum Mark { Unmarked, Selected, Wrong };
    Q_ENUM(Mark)

    using AQuestionHandler::AQuestionHandler;

    Result<> Check(const QuestionData& question) const override;
    void SetQuestion(QuestionPtr pQuestionData) override;
    void DisplayQuestion() override;
    void Submit() override;
    void DisplayFeedback() override;
    void DisplayExplanation() override;

    /// Selects or unselects a cell.
    Q_INVOKABLE void ChangeState(int id);
    /// Selects the first right cell that is still missing. The hint is spent even if there is none.
    Q_INVOKABLE void ShowHint();

    QString AnswerImg() const { return m_question ? m_question->answer.answerImg : QString(); }
    QString CompareImg() const { return m_question ? m_question->answer.compareImg : QString(); }
    int Side() const { return m_grid.Side(); }
    QVariantList Marks() const;
    int RemainingHint() const { return m_remainingHint; }
    PinchZoom* Zoom() const { return m_zoom; }

signals:
    void picturesChanged();
    void marksChanged();
    void remainingHintChanged();

protected:
    const CellGrid& Grid() const { return m_grid; }
    virtual bool AllDifferencesFounded() const { return m_grid.IsExact(); }
    /// Said of a right answer when the question has no feedback for it.
    virtual QString Congratulation() const = 0;

private:
    void ShowError(int id);

    std::shared_ptr<QuestionDifferencesData> m_question;
    CellGrid m_grid;
    QList<int> m_errors;
    int m_remainingHint = 1;
    PinchZoom* m_zoom = new PinchZoom(this);
};
