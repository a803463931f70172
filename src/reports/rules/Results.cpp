/*
 * Adds quiz scores up into course scores, and these into class scores. The totals all go through
 * Sum and the += of Score, so limits and the played flag behave alike at both levels.
 */
#include "reports/rules/Results.h"

#include "quiz/rules/Scoring.h"

namespace {

// The measure may be a member function or a lambda, thanks to std::invoke. No parts give a default
// Score, which is not an error.
template <class Parts, class Measure>
Score Sum(const Parts& parts, Measure measure)
{
    Score sum;
    for (const auto& part : parts)
        sum += std::invoke(measure, part);
    return sum;
}

} // namespace

Score& Score::operator+=(const Score& other)
{
    points = Scoring::Clamped(double(points) + other.points);
    maxPoints = Scoring::Clamped(double(maxPoints) + other.maxPoints);
    // One played part marks the whole as played: 5/10 played plus 0/20 unplayed makes 5/30,
    // played.
    played |= other.played;
    return *this;
}

Score StudentCourseResults::Total() const
{
    return Sum(quizResults, &StudentQuizResults::Total);
}

Score StudentCourseResults::OfCompleted() const
{
    return Sum(quizResults, &StudentQuizResults::OfCompleted);
}

Score StudentCourseResults::OfQuiz(const QString& quizId) const
{
    const auto found = std::ranges::find(quizResults, quizId, &StudentQuizResults::quizId);
    // A quiz left out of the grading also ends here, with a default Score.
    return found == quizResults.end() ? Score() : found->Total();
}

Score StudentClassroomResults::Total() const
{
    return Sum(courseResults, &StudentCourseResults::Total);
}

Score StudentClassroomResults::OfCompleted() const
{
    // A course counts whole or not at all: with 8/10 in a completed course and 3/10 in another,
    // this gives 8/10 where Total gives 11/20.
    return Sum(courseResults, [](const StudentCourseResults& course) {
        return course.CompletedAllQuizzes() ? course.Total() : Score();
    });
}

bool StudentClassroomResults::CompletedAtLeastOneCourse() const
{
    return std::ranges::any_of(courseResults, &StudentCourseResults::CompletedAllQuizzes);
}

// The pointer leads into courseResults, so it holds only while this object lives and that list is
// unchanged.
const StudentCourseResults* StudentClassroomResults::Course(const QString& courseId) const
{
    for (const StudentCourseResults& results : courseResults) {
        if (results.course->id_cours == courseId)
            return &results;
    }
    return nullptr;
}
