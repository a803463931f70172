#pragma once

#include "quiz/content/ClassResults.h"
#include "reports/rules/Results.h"

/// The columns of the class's table or of one course's. The screen and the export both take their headers
/// and their cells from here, so a value always stands under its own header.
class ResultsTable
{
public:
    /// `FirstGrade` is followed by the other courses or quizzes.
    enum Column { Name, Average, TotalPoints, FirstGrade };

    ResultsTable() = default;
    /// With an empty id, the class's table. A quiz that is hidden or has no points gets no column.
    ResultsTable(const ClassResults& results, const QString& courseId);

    Score Overall(const StudentClassroomResults& student) const;
    /// One for each of `headers`.
    QList<Score> Grades(const StudentClassroomResults& student) const;
    /// Ties keep their order, so an earlier sort breaks them.
    void Sort(QList<StudentClassroomResults>& students, int column, bool ascending) const;

    QString title;
    QStringList headers; ///< The names of the courses or quizzes.

private:
    Score GradeAt(const StudentClassroomResults& student, qsizetype index) const;
    std::pair<bool, double> SortKey(const StudentClassroomResults& student, int column) const;

    QString m_courseId;
    QStringList m_quizIds;
};
