/*
 * Runs a multiple choice from its tiles to its verdict. The first DisplayAnswer makes the buttons,
 * SelectAnswer keeps the list of selected ones in step with their own state, and DisplayFeedback
 * judges by that state. The three lists point to the same buttons, so RemoveAnswerButtons empties
 * them together, both before a new question and at the explanation.
 */
#include "quiz/questions/QuestionClassicHandler.h"

#include "platform/Culture.h"
#include "quiz/Log.h"
#include "quiz/states/Question_State.h"

#include <QRandomGenerator>

void QuestionClassicHandler::SetQuestion(QuestionPtr pQuestionData)
{
    m_question = std::dynamic_pointer_cast<QuestionClassicData>(pQuestionData);
    m_multipleAnswer = m_question->GetNbGoodAnswers() > 1;
    RemoveAnswerButtons();
}

void QuestionClassicHandler::DisplayQuestion()
{
    DisplayQuestion_Base(*m_question);
}

void QuestionClassicHandler::DisplayAnswer()
{
    // Comes before the base call, which sets this flag: a return from the statement then finds the
    // tiles and the selection as they were, and makes no second set.
    if (!question_State->IsNext())
        CreateAnswerButtons();
    AQuestionHandler::DisplayAnswer();
    // With nothing to choose from, an untimed question could never be left.
    if (m_tiles.isEmpty())
        AllowSubmit(true);
}

void QuestionClassicHandler::SelectAnswer(AnswerButton* pAnswerButton)
{
    if (!AcceptsInput())
        return;
    if (m_selectedAnswers.removeOne(pAnswerButton)) {
        qCInfo(logQuiz).noquote() << "Deselected answer" << pAnswerButton->Id();
        pAnswerButton->OnDeselect();
    } else {
        qCInfo(logQuiz).noquote() << "Selected answer" << pAnswerButton->Id();
        // With a single right answer, a new choice takes the place of the old one, so the list
        // never holds more than one.
        if (!m_multipleAnswer && !m_selectedAnswers.isEmpty())
            m_selectedAnswers.takeFirst()->OnDeselect();
        m_selectedAnswers << pAnswerButton;
        pAnswerButton->OnSelect();
    }
    AllowSubmit(!m_selectedAnswers.isEmpty());
}

void QuestionClassicHandler::Submit()
{
    Submit_Base();
    // The answer document has room for one id, and holds the last one selected.
    if (!m_selectedAnswers.isEmpty())
        FileAnswer({{"questionAnswerId", m_selectedAnswers.last()->Id()}});
}

void QuestionClassicHandler::DisplayFeedback()
{
    QStringList chosen;
    for (AnswerButton* button : std::as_const(m_answerButtons)) {
        // Called for every button, since it also sets the mark.
        if (button->ShowResult())
            chosen << button->Id();
    }
    Judge(IsRightChoice(*m_question, chosen) ? Verdict::True : Verdict::False);
}

void QuestionClassicHandler::DisplayExplanation()
{
    AQuestionHandler::DisplayExplanation();
    RemoveAnswerButtons();
}

QSize QuestionClassicHandler::TileSize(double screenAspect, bool withMedia)
{
    // Rounded before the comparison, so a ratio of 1.768 becomes 1.77 and falls within the range.
    const double aspectRatio = Culture::Round(screenAspect * 100) / 100;
    qCInfo(logQuiz).nospace() << "AspectRatio of device :" << aspectRatio;
    if (aspectRatio >= 1.77 && aspectRatio <= 2.22)
        return {200, withMedia ? 157 : 60};
    return {200, withMedia ? 220 : 70};
}

void QuestionClassicHandler::CreateAnswerButtons()
{
    constexpr double firstDelay = 1;
    constexpr double delayStep = 0.2;
    const bool withMedia = std::ranges::any_of(m_question->answers, &AnswerData::HasMedia);
    m_tileSize = TileSize(Item()->width() / Item()->height(), withMedia);

    for (const AnswerData& answer : std::as_const(m_question->answers)) {
        qCInfo(logQuiz) << "instantiate:" << m_answerButtons.size();
        auto* button = new AnswerButton(answer, this);
        m_answerButtons << button;
        // A blank answer keeps its button, and so takes part in the judging, but gets no tile.
        if (!button->IsBlank()) {
            // Counted before the tile is added: the first waits 1 s, the second 1.2 s, the third
            // 1.4 s. The shuffle comes later, so they pop up in no fixed order on screen.
            button->PlayAnim(firstDelay + delayStep * double(m_tiles.size()));
            m_tiles << QVariant::fromValue(button);
        }
    }
    ShuffleAnswers();
    QStringList places;
    for (const QVariant& tile : std::as_const(m_tiles))
        places << tile.value<AnswerButton*>()->Id();
    qCInfo(logQuiz).noquote() << "Answers in their places:" << places.join(' ');
    emit tilesChanged();
}

void QuestionClassicHandler::ShuffleAnswers()
{
    // Goes through a copy, because each move reorders the list itself. Without tiles the body
    // never runs, so no number is drawn from an empty range.
    for (const QVariant& tile : QVariantList(m_tiles))
        m_tiles.move(m_tiles.indexOf(tile), QRandomGenerator::global()->bounded(m_tiles.size()));
}

void QuestionClassicHandler::RemoveAnswerButtons()
{
    m_selectedAnswers.clear();
    m_tiles.clear();
    // The scene is told of the empty list before the buttons are deleted.
    emit tilesChanged();
    for (AnswerButton* button : std::exchange(m_answerButtons, {}))
        button->deleteLater();
}
