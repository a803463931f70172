/*
 * Decides whether a quiz can be sold to the current child and carries out the sale. TryUnlock
 * comes first, as it stores the quiz, price and callback that Unlock uses.
 */
#include "quiz/lobby/UnlockQuiz.h"

#include "accounts/Session.h"
#include "audio/Sounds.h"
#include "quiz/Log.h"
#include "quiz/rules/Scoring.h"

void UnlockQuiz::TryUnlock(const Quiz& quiz, std::function<void()> tryLock)
{
    const auto price = Scoring::Price(quiz.pricing);
    if (!price)
        qCWarning(logQuiz) << "The quiz" << quiz.id_quiz << "has an unknown price tier:" << quiz.pricing;
    const bool kept = Session::player->infoPlayerRead;
    if (!kept)
        qCWarning(logQuiz)
            << "The quiz" << quiz.id_quiz
            << "is not sold: the child's game state could not be read, so a purchase would be lost";
    m_quiz = quiz;
    m_tryLock = std::move(tryLock);
    m_price = price.value_or(0);
    m_money = Session::player->Money;
    // At a price of 50, 49 coins give NotEnoughMoney and 50 give Affordable.
    m_offer = !price || !kept ? NotForSale : m_money < m_price ? NotEnoughMoney : Affordable;
    emit changed();
    emit offered();
}

void UnlockQuiz::Unlock()
{
    Child& child = *Session::player;
    // Checked again on the child's current data, so a second tap does not pay twice.
    if (m_offer != Affordable || child.Money < m_price || child.infoPlayer.CheckUnlockedQuiz(m_quiz.id_quiz))
        return;
    child.Money -= m_price;
    child.infoPlayer.AddUnlockedQuiz(m_quiz.id_quiz);
    // Runs after the purchase is recorded, because the tile's callback looks it up.
    m_tryLock();
    StartCoroutine(child.UpdateChild());
    Sounds::Get().Play("coin");
    emit unlocked();
}
