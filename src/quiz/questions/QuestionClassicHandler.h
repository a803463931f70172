#pragma once

#include "quiz/questions/AQuestionHandler.h"
#include "quiz/questions/AnswerButton.h"

/// Multiple choice: tiles in random order, of which the child selects one, or several when several are right.
class QuestionClassicHandler : public AQuestionHandler
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tiles READ Tiles NOTIFY tilesChanged)
    Q_PROPERTY(QSizeF tileSize MEMBER m_tileSize NOTIFY tilesChanged)
    Q_PROPERTY(bool multipleAnswer MEMBER m_multipleAnswer NOTIFY questionChanged)

public:
    using AQuestionHandler::AQuestionHandler;

    void SetQuestion(QuestionPtr pQuestionData) override;
    void DisplayQuestion() override;
    void DisplayAnswer() override;
    void Submit() override;
    void DisplayFeedback() override;
    void DisplayExplanation() override;

    /// Selects or deselects a tile.
    Q_INVOKABLE void SelectAnswer(AnswerButton* pAnswerButton);
    /// The `AnswerButton`s in the order that the child sees.
    QVariantList Tiles() const { return m_tiles; }

    /// A tile's shape on a screen of this width over height. The panel scales the tiles to fill it.
    static QSize TileSize(double screenAspect, bool withMedia);

signals:
    void tilesChanged();

private:
    void CreateAnswerButtons();
    void ShuffleAnswers();
    void RemoveAnswerButtons();

    std::shared_ptr<QuestionClassicData> m_question;
    bool m_multipleAnswer = false;
    QList<AnswerButton*> m_answerButtons;   ///< In the content's order.
    QList<AnswerButton*> m_selectedAnswers; ///< In the order of selection.
    QVariantList m_tiles;
    QSizeF m_tileSize{1, 1};
};
