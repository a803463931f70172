#pragma once

#include "accounts/User.h"
#include "platform/Task.h"
#include "quiz/records/AnswerStudent.h"
#include "quiz/records/Class.h"

class LoadingBar;

/// All that the reports grade a class by.
struct ClassResults {
    /// For the child `childId` alone, or with an empty id for every member. It is whole or it fails.
    static Task<ClassResults> Load(ClassPtr classroom, QString childId, LoadingBar* bar);

    /// By name, then by first name.
    QList<User> SelectedClassUsersOrdered() const;
    /// Null for a quiz that is hidden from children.
    QuizPtr FindQuiz(const QString& id) const;

    ClassPtr SelectedClass;
    QList<QuizPtr> SelectedClassQuizz; ///< The visible ones, without media or content.
    QList<User> SelectedClassUsers;
    QList<QuestionData> SelectedClassQuestions; ///< The published ones: their quiz and their points.
    QList<AnswerStudent> SelectedClassAnswers;
};
