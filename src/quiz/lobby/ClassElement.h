/*
 * Shows a class as a lobby tile; Select hands it to the hub, which loads its courses, so Set has
 * to run first with a non-null hub.
 */
#pragma once

#include "quiz/lobby/AMenuElement.h"
#include "quiz/lobby/QuizGameManager.h"

class ClassElement : public AMenuElement
{
public:
    using AMenuElement::AMenuElement;

    void Set(ClassPtr pClass, QuizGameManager* hub)
    {
        m_class = std::move(pClass);
        m_hub = hub;
        Setup(m_class->name_class, m_class->urlImage, m_class->urlSound);
    }
    void Select() override { m_hub->SelectClass(m_class); }

private:
    ClassPtr m_class;
    QuizGameManager* m_hub = nullptr;
};
