#pragma once

#include "quiz/records/Class.h"

/// The author's order of courses, quizzes and questions.
namespace Ordering {

/// Those that `order` names come first; the others follow as they stood.
QList<CoursePtr> Courses(QList<CoursePtr> courses, const QStringList& order);
/// The same, where a quiz is named by its id or by its order key.
QList<QuizPtr> Quizzes(QList<QuizPtr> quizzes, const QStringList& order);
/// Exactly those that `order` names, as often as it names them.
QList<QuestionPtr> Questions(const QList<QuestionPtr>& questions, const QStringList& order);

} // namespace Ordering
