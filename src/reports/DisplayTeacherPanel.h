#pragma once

#include "reports/ResultsExport.h"

/// The teacher's view of the hub's class. Its two tables share their order, their filters and their page.
class DisplayTeacherPanel : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxPerPage MEMBER maxPerPage)
    Q_PROPERTY(ResultsExport* exporter MEMBER exporter)

    Q_PROPERTY(QVariantList courses MEMBER m_courses NOTIFY opened)
    Q_PROPERTY(QVariantList students MEMBER m_students NOTIFY opened)
    Q_PROPERTY(QStringList classHeaders MEMBER m_classHeaders NOTIFY opened)
    Q_PROPERTY(QStringList headers READ Headers NOTIFY viewChanged)
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY viewChanged)
    Q_PROPERTY(QString selectedCourseId MEMBER selectedCourseId NOTIFY viewChanged)
    Q_PROPERTY(QString title READ Title NOTIFY viewChanged)
    Q_PROPERTY(QVariantList rows MEMBER rows NOTIFY rowsChanged)
    Q_PROPERTY(QString pageLabel MEMBER pageLabel NOTIFY rowsChanged)
    Q_PROPERTY(bool hasPreviousPage READ HasPreviousPage NOTIFY rowsChanged)
    Q_PROPERTY(bool hasNextPage READ HasNextPage NOTIFY rowsChanged)
    Q_PROPERTY(QStringList ganNames MEMBER m_ganNames NOTIFY ganChanged)
    Q_PROPERTY(int ganIndex MEMBER m_ganIndex NOTIFY ganChanged)

public:
    enum Tab { OverallAverage, Courses, Students };
    Q_ENUM(Tab)

    using Behaviour::Behaviour;

    Q_INVOKABLE void SelectTab(int tab) { Show(tab, {}); }
    Q_INVOKABLE void DisplayCourseDetail(const QString& courseId) { Show(Courses, courseId); }
    Q_INVOKABLE void FilterByName(const QString& value);
    /// 0 is every organisation; `ganNames` follow.
    Q_INVOKABLE void FilterByGan(int index);
    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void PreviousPage();
    /// By a `ResultsTable::Column` of the table shown.
    Q_INVOKABLE void Sort(int column, bool ascending);
    /// Every member, in the current order, whatever the filters.
    Q_INVOKABLE void ExportResults() { exporter->Export(m_table, allStudentsResults); }

    QList<StudentClassroomResults> FilteredStudents() const;
    QString Title() const { return m_table.title; }
    QStringList Headers() const { return m_table.headers; }
    bool HasPreviousPage() const { return currentPageIndex > 0; }
    bool HasNextPage() const { return maxPerPage * (currentPageIndex + 1) < FilteredStudents().size(); }

    int maxPerPage = 30;
    ResultsExport* exporter = nullptr;

    QList<StudentClassroomResults> allStudentsResults;
    QString selectedCourseId; ///< Empty unless a course's table is shown.
    int currentPageIndex = 0;
    QString currentNameFilter;
    QString currentGanFilter;
    QVariantList rows; ///< The page: each a "name" and its "cells", which are `Grade`s.
    QString pageLabel;

signals:
    void opened();
    void viewChanged();
    void rowsChanged();
    void ganChanged();

protected:
    void OnEnable() override;

private:
    void ListCoursesAndStudents(const ClassResults& results, const QList<User>& members);
    void Show(int tab, const QString& courseId);
    void ShowPage(int index);
    QVariantMap RowOf(const StudentClassroomResults& results) const;
    Routine UpdateGanFilter();

    ResultsTable m_table;
    int m_tab = OverallAverage;
    QVariantList m_courses;  ///< Each an "id" and its tile's "element".
    QVariantList m_students; ///< Each an "id", a "name" and a "picture".
    QStringList m_classHeaders;
    QStringList m_ganNames;
    int m_ganIndex = 0;
};
