/*
 * Works out what an answer's tile shows: its text or a prompt, its mark, and its delayed
 * appearance.
 */
#include "quiz/questions/AnswerButton.h"

#include "platform/Wait.h"

QString AnswerButton::Text() const
{
    return m_data.answerText.isEmpty() && !Audio().isEmpty() ? "Appuyez sur l'icone" : m_data.answerText;
}

bool AnswerButton::ShowResult()
{
    // A right answer is Good even when unselected; an unselected wrong one stays Unmarked.
    m_mark = m_data.isCorrect ? Good : m_selected ? Bad : Unmarked;
    emit changed();
    return m_selected;
}

void AnswerButton::SetSelected(bool selected)
{
    m_selected = selected;
    emit changed();
}

Routine AnswerButton::PlayingAnim(double pDelay)
{
    co_await WaitForSeconds(pDelay);
    m_appeared = true;
    emit changed();
}
