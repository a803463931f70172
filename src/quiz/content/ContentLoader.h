#pragma once

#include "platform/Task.h"
#include "quiz/records/Class.h"

class LoadingBar;

/// Reads the content from the cloud. A document that breaks its form is logged and left out, and a file that
/// cannot be found leaves its URL empty; only a failed read fails a load. The caller holds the bar open.
namespace ContentLoader {

/// The organisation's classes that the child may see. With `allOpen` that is all of them. The child is made a
/// member of each open class.
Task<QList<ClassPtr>> LoadClasses(QString organisationId, QString childId, bool allOpen);
/// The class's visible courses, in their order.
Task<QList<CoursePtr>> LoadCourses(ClassPtr classroom, LoadingBar* bar);
/// The course's visible quizzes, in their order, with the points of their questions.
Task<QList<QuizPtr>> LoadQuizzes(CoursePtr course, LoadingBar* bar);
/// The quiz's intro and its questions, in playing order.
Task<GameData> LoadContent(QuizPtr quiz, LoadingBar* bar);

} // namespace ContentLoader
