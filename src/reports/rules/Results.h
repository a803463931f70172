#pragma once

#include "accounts/User.h"
#include "quiz/records/Class.h"

using UserPtr = std::shared_ptr<const User>;

/// Raw points out of a maximum: what every level of the results comes down to.
struct Score {
    int points = 0;
    int maxPoints = 0;
    bool played = false;

    /// Not clamped: a quiz may have lost questions since it was played.
    double Percent() const { return maxPoints <= 0 ? 0 : double(points) / maxPoints * 100; }
    Score& operator+=(const Score& other);
};

struct StudentQuizResults {
    UserPtr student;
    ClassPtr classroom;
    CoursePtr course;
    QString quizId;
    int points = 0; ///< The best that is stored.
    int maxPoints = 0;
    bool completed = false;

    Score Total() const { return {points, maxPoints, completed}; }
    Score OfCompleted() const { return completed ? Total() : Score(); }
    double PercentSuccess() const { return Total().Percent(); }
};

/// The figures of a course or a class, from its `Total()` and its `OfCompleted()`.
template <class Self>
struct SummedResults {
    int Points() const { return self().Total().points; }
    int MaxPoints() const { return self().Total().maxPoints; }
    double PercentSuccess() const { return self().Total().Percent(); }
    int PointsOfCompleted() const { return self().OfCompleted().points; }
    int MaxPointsOfCompleted() const { return self().OfCompleted().maxPoints; }
    double PercentSuccessOfCompleted() const { return self().OfCompleted().Percent(); }
    bool CompletedAtLeastOneQuiz() const { return self().Total().played; }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

struct StudentCourseResults : SummedResults<StudentCourseResults> {
    UserPtr student;
    ClassPtr classroom;
    CoursePtr course;
    QList<StudentQuizResults> quizResults; ///< In the course's order; a quiz without points has none.

    Score Total() const;
    Score OfCompleted() const;
    bool CompletedAllQuizzes() const { return MaxPoints() == MaxPointsOfCompleted(); }
    Score OfQuiz(const QString& quizId) const;
};

struct StudentClassroomResults : SummedResults<StudentClassroomResults> {
    UserPtr student;
    QList<StudentCourseResults> courseResults; ///< One for each course, in the class's order.

    Score Total() const;
    /// Of the courses whose every quiz was played.
    Score OfCompleted() const;
    bool CompletedAtLeastOneCourse() const;
    /// Null when the class has no such course.
    const StudentCourseResults* Course(const QString& courseId) const;
};
