/*
 * Shows a course as a lobby tile, whose tap makes the hub load the course's quizzes.
 */
#pragma once

#include "quiz/lobby/AMenuElement.h"
#include "quiz/lobby/QuizGameManager.h"

class CourseElement : public AMenuElement
{
public:
    using AMenuElement::AMenuElement;

    /// Without a hub, a tap does nothing.
    void Set(CoursePtr pCourse, QuizGameManager* hub = nullptr)
    {
        // The parameter has been moved from after this, so Setup reads through the member.
        m_course = std::move(pCourse);
        m_hub = hub;
        Setup(m_course->name_cours, m_course->urlImage, m_course->urlSound);
    }
    void Select() override
    {
        if (m_hub)
            m_hub->SelectCourse(m_course);
    }

private:
    CoursePtr m_course;
    QuizGameManager* m_hub = nullptr;
};
