/*
 * Fills a quiz tile, decides whether it is locked and works out the best result on it. Set checks
 * the lock at once, while the score lookup it starts fills in percentage and stars later. A tap
 * opens the quiz through the hub or puts it up for sale, and a purchase runs the lock check again.
 */
#include "quiz/lobby/QuizElement.h"

#include "accounts/Session.h"
#include "quiz/Log.h"
#include "quiz/content/KnownScores.h"
#include "quiz/lobby/QuizGameManager.h"
#include "quiz/rules/Scoring.h"

void QuizElement::Set(QuizPtr pQuiz, QuizGameManager* hub)
{
    m_quiz = std::move(pQuiz);
    m_hub = hub;
    TryLockQuiz();
    Setup(m_quiz->name_quiz, m_quiz->urlImage, m_quiz->urlSound);
    StartCoroutine(initStar());
}

void QuizElement::Select()
{
    if (m_locked)
        TryUnlockQuiz();
    else
        StartCoroutine(m_hub->SelectQuiz(m_quiz));
}

void QuizElement::TryLockQuiz()
{
    if (m_quiz->pricing.isEmpty())
        return;
    Assign(m_locked, !Session::player->infoPlayer.CheckUnlockedQuiz(m_quiz->id_quiz), &QuizElement::changed);
    qCInfo(logQuiz).noquote() << (m_locked ? "Quiz locked :" : "Quiz already bought :") << m_quiz->id_quiz;
}

void QuizElement::TryUnlockQuiz()
{
    // A list reload may delete the tile while the offer is still open, hence the guarded pointer.
    m_hub->unlockQuiz->TryUnlock(*m_quiz, [tile = QPointer(this)] {
        if (tile)
            tile->TryLockQuiz();
    });
}

int QuizElement::Price() const
{
    return Scoring::Price(m_quiz->pricing).value_or(0);
}

Routine QuizElement::initStar()
{
    // Taken now: opening the quiz replaces its questions by those that are played.
    const int total = Scoring::TotalPoints(*m_quiz);
    const auto scores = co_await KnownScores::Read(m_quiz->id_quiz, Session::player->Id_joueur);
    if (!scores) {
        qCWarning(logQuiz) << "Cannot read the result of" << m_quiz->id_quiz << scores.error();
        co_return;
    }

    // Stays -1 when no record has points, and the tile then shows no result; stored points of 4
    // and 7 give 7.
    int best = -1;
    for (const DocumentSnapshot& score : *scores)
        best = std::max(best, score["point"].ToInt(-1));
    const auto percent = Scoring::Percent(best, total);
    if (best < 0 || !percent || *percent < 0 || *percent > 100)
        co_return;
    m_percentage = QString::number(*percent) + " %";
    m_stars = Scoring::Stars(*percent);
    emit changed();
}
