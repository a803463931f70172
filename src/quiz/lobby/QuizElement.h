#pragma once

#include "quiz/lobby/AMenuElement.h"
#include "quiz/records/Quiz.h"

class QuizGameManager;

/// A quiz in the lobby, with the child's best result on it, and a lock while it is still to be bought.
class QuizElement : public AMenuElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by QuizGameManager")
    Q_PROPERTY(bool locked MEMBER m_locked NOTIFY changed)
    Q_PROPERTY(int price READ Price CONSTANT)
    Q_PROPERTY(QString percentage MEMBER m_percentage NOTIFY changed)
    Q_PROPERTY(int stars MEMBER m_stars NOTIFY changed)

public:
    using AMenuElement::AMenuElement;

    void Set(QuizPtr pQuiz, QuizGameManager* hub);
    /// Opens the quiz or, while it is locked, offers it.
    void Select() override;
    void TryLockQuiz();
    void TryUnlockQuiz();
    /// 0 when it has none.
    int Price() const;

signals:
    void changed();

private:
    Routine initStar();

    QuizPtr m_quiz;
    QuizGameManager* m_hub = nullptr;
    bool m_locked = false;
    QString m_percentage; ///< "70 %"; empty when there is no result to show.
    int m_stars = 0;
};
