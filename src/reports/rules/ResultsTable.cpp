/*
 * Chooses the columns of a class's or a single course's results, and reads and sorts the students
 * by them. The constructor fixes the headers; Grades and Sort then reach a cell through GradeAt by
 * its position in them. An empty m_courseId means the class's table, where that position indexes
 * courseResults; with a course found, it indexes m_quizIds.
 */
#include "reports/rules/ResultsTable.h"

#include "reports/rules/ReportFunctions.h"

#include <QCollator>

namespace {

/// Works each student's key out once.
template <class KeyOf>
void SortBy(QList<StudentClassroomResults>& students, bool ascending, KeyOf keyOf)
{
    std::vector<std::pair<decltype(keyOf(students.first())), StudentClassroomResults>> keyed;
    for (const StudentClassroomResults& student : std::as_const(students))
        keyed.emplace_back(keyOf(student), student);
    // Descending swaps the operands instead of negating the result, which keeps this a strict
    // ordering and leaves ties in their order.
    std::stable_sort(keyed.begin(), keyed.end(), [=](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    students.clear();
    for (auto& entry : keyed)
        students << std::move(entry.second);
}

// Holds pointers rather than references, as the sort assigns keys to one another. They stay valid
// because the collator outlives the sort and each entry's copy of the student shares ownership of
// the user.
struct NameKey {
    const QCollator* collator;
    const User* user;

    bool operator<(const NameKey& other) const
    {
        if (const int byName = collator->compare(user->name_user, other.user->name_user))
            return byName < 0;
        return collator->compare(user->firstname_user, other.user->firstname_user) < 0;
    }
};

} // namespace

ResultsTable::ResultsTable(const ClassResults& results, const QString& courseId)
    : title(results.SelectedClass->name_class), m_courseId(courseId)
{
    for (const CoursePtr& course : results.SelectedClass->courses) {
        if (courseId.isEmpty())
            headers << course->name_cours;
        if (course->id_cours != courseId)
            continue;
        title = course->name_cours;
        for (const QString& id : course->quizOrder) {
            const QuizPtr quiz = results.FindQuiz(id);
            if (quiz && ReportFunctions::GetMaxPoints(id, results.SelectedClassQuestions) > 0) {
                // Appended together, so that the id at an index belongs to the header at that
                // index.
                headers << quiz->name_quiz;
                m_quizIds << id;
            }
        }
    }
}

Score ResultsTable::Overall(const StudentClassroomResults& student) const
{
    const auto* course = student.Course(m_courseId);
    return course ? course->Total() : student.Total();
}

Score ResultsTable::GradeAt(const StudentClassroomResults& student, qsizetype index) const
{
    const auto* course = student.Course(m_courseId);
    return course ? course->OfQuiz(m_quizIds.value(index)) : student.courseResults.value(index).Total();
}

QList<Score> ResultsTable::Grades(const StudentClassroomResults& student) const
{
    QList<Score> grades;
    for (qsizetype i = 0; i < headers.size(); ++i)
        grades << GradeAt(student, i);
    return grades;
}

// Pairs compare the played flag first, so the unplayed rank below a played zero. In the class's
// table the overall flag counts: under course A, a student who played only course B has {true, 0},
// which is greater than the {false, 0} of one who played nothing.
std::pair<bool, double> ResultsTable::SortKey(const StudentClassroomResults& student, int column) const
{
    const Score overall = Overall(student);
    if (column < FirstGrade)
        return {overall.played, column == Average ? overall.Percent() : overall.points};
    const Score grade = GradeAt(student, column - FirstGrade);
    return {m_courseId.isEmpty() ? overall.played : grade.played, grade.Percent()};
}

void ResultsTable::Sort(QList<StudentClassroomResults>& students, int column, bool ascending) const
{
    const QCollator collator;
    if (column == Name)
        SortBy(students, ascending,
               [&](const auto& entry) { return NameKey{&collator, entry.student.get()}; });
    else
        SortBy(students, ascending, [&](const auto& entry) { return SortKey(entry, column); });
}
