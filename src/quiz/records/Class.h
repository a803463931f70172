#pragma once

#include "quiz/records/Quiz.h"

/// A `Courses` document.
struct Course {
    QString id_cours;
    QString name_cours;
    QString urlImage;
    QString urlSound;
    QList<QuizPtr> quizs; ///< Filled when the course is selected.
    QStringList quizOrder;
    bool hasOrder = false;
};
using CoursePtr = std::shared_ptr<Course>;

/// A `Classrooms` document.
struct Class {
    QString id_class;
    QString name_class;
    QString createdByUserId;
    QString urlImage;
    QString urlSound;
    QList<CoursePtr> courses; ///< Filled when the class is selected.
    QStringList coursesOrder;
    QStringList studentsId;
    QStringList teachersId;
    bool hasOrder = false;

    bool HasTeacher(const QString& userId) const
    {
        return createdByUserId == userId || teachersId.contains(userId);
    }
};
using ClassPtr = std::shared_ptr<Class>;

/// Where the child stands in the lobby.
struct QuizGame {
    QList<ClassPtr> classes;
    ClassPtr currentClass;
    CoursePtr currentCourse;
    QuizPtr currentQuiz;
};
