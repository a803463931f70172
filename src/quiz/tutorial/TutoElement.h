#pragma once

#include "quiz/lobby/AMenuElement.h"

#include <functional>

/// A tile of the demo class, course or quiz, which the quiz tutorial lays among the lobby's own.
class TutoElement : public AMenuElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TutorialQuiz")

public:
    TutoElement(const QString& pText, const QString& pImgUrl, std::function<void()> select, QObject* parent)
        : AMenuElement(parent), m_select(std::move(select))
    {
        Setup(pText, pImgUrl, {});
    }

    void Select() override { m_select(); }

private:
    std::function<void()> m_select;
};
