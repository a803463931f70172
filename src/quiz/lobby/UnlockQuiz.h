#pragma once

#include "platform/Behaviour.h"
#include "quiz/records/Quiz.h"

/// Sells a priced quiz to the selected child for coins.
class UnlockQuiz : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Offer offer MEMBER m_offer NOTIFY changed)
    Q_PROPERTY(QString quizName READ QuizName NOTIFY changed)
    Q_PROPERTY(QString quizImage READ QuizImage NOTIFY changed)
    Q_PROPERTY(int price MEMBER m_price NOTIFY changed)
    Q_PROPERTY(int money MEMBER m_money NOTIFY changed)

public:
    enum Offer { NotForSale, NotEnoughMoney, Affordable };
    Q_ENUM(Offer)

    using Behaviour::Behaviour;

    /// Puts the offer on screen. `tryLock` runs once the quiz is bought.
    void TryUnlock(const Quiz& quiz, std::function<void()> tryLock);
    /// Buys it, if the child can pay and does not have it yet.
    Q_INVOKABLE void Unlock();

    QString QuizName() const { return m_quiz.name_quiz; }
    QString QuizImage() const { return m_quiz.urlImage; }

signals:
    void changed();
    void offered();
    void unlocked();

private:
    Quiz m_quiz;
    std::function<void()> m_tryLock;
    Offer m_offer = NotForSale;
    int m_price = 0;
    int m_money = 0;
};
