/*
 * Steps through messages, with m_currentMessage at -1 before the first and at the list's size once
 * closed. NextMessage makes each step, and running past the end leads to SkipDialog. With
 * pauseGame, the clock stands still from Start until the dialog closes or is disabled.
 */
#include "jigsaw/choosers/SimpleDialog.h"

#include "foundation/Extension.h"
#include "platform/Clock.h"

void SimpleDialog::NextMessage()
{
    // Drops the pending timer, or a tap would be followed by an early second step.
    StopAllCoroutines();
    if (++m_currentMessage >= messages.size()) {
        SkipDialog();
        return;
    }

    auto* message = messages[m_currentMessage];
    m_character = characters.value(message->characterId, m_character);
    if (!pauseGame && message->delay > -1)
        Extension::StartDelayedCoroutine(this, message->delay, [this] { NextMessage(); });
    emit messageChanged();
    emit message->startAction();
    // A paused dialog runs no timers, but passes a zero-delay message at once, after its
    // startAction.
    if (pauseGame && message->delay == 0)
        NextMessage();
}

void SimpleDialog::GoToMessage(int id)
{
    m_currentMessage = std::max(id, 0) - 1;
    NextMessage();
}

void SimpleDialog::SkipDialog()
{
    StopAllCoroutines();
    m_currentMessage = messages.size();
    Clock::Get().SetTimeScale(1);
    emit messageChanged();
}

QString SimpleDialog::Text() const
{
    if (!IsOpen())
        return {};
    QString text = QString(messages[m_currentMessage]->text).replace("<br>", "\n");
    // The extra 1 steps over the inserted break: with limit 5, abcdefghijkl is broken at 5 and 11
    // into abcde, fghij and kl.
    for (qsizetype end = lineLengthLimit; lineLengthLimit > 0 && end < text.size();
         end += lineLengthLimit + 1)
        text.insert(end, '\n');
    return text;
}

void SimpleDialog::Start()
{
    if (pauseGame)
        Clock::Get().SetTimeScale(0);
    NextMessage();
}

void SimpleDialog::OnDisable()
{
    if (pauseGame && IsOpen())
        Clock::Get().SetTimeScale(1);
}
