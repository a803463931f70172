/*
 * Opening the panel grades the whole class once and keeps the result; tabs, course details,
 * filters, sorting and paging then work on that stored list without grading again. Each of these
 * changes goes through ShowPage, which filters the list, cuts out one page and publishes it as
 * rows. Sorting reorders the stored list itself, so the order carries over from one table to the
 * next and into the export.
 */
#include "reports/DisplayTeacherPanel.h"

#include "cloud/FirebaseSetup.h"
#include "foundation/Extension.h"
#include "quiz/lobby/CourseElement.h"
#include "reports/Log.h"
#include "reports/rules/Grade.h"
#include "reports/rules/ReportFunctions.h"

#include <QCollator>

void DisplayTeacherPanel::OnEnable()
{
    const ClassResults& results = QuizGameManager::Instance()->results;
    const QList<User> members = results.SelectedClassUsersOrdered();
    allStudentsResults = ReportFunctions::GetAllStudentsResults(
        results.SelectedClass, members, results.SelectedClassQuestions, results.SelectedClassAnswers);
    // The name filter and the page are reset before SelectTab, which builds the first rows from
    // both. The organisation filter stays as it was, in step with m_ganIndex.
    currentNameFilter.clear();
    currentPageIndex = 0;
    SelectTab(OverallAverage);
    // At this point m_table is the one for no particular course. Its headers are kept apart
    // because the next Show replaces m_table.
    m_classHeaders = m_table.headers;
    ListCoursesAndStudents(results, members);
    // A list already filled is kept on reopening; one that is still empty, for instance after a
    // failed read, is asked for again.
    if (m_ganNames.isEmpty())
        StartCoroutine(UpdateGanFilter());
}

void DisplayTeacherPanel::ListCoursesAndStudents(const ClassResults& results, const QList<User>& members)
{
    const QVariantList replaced = std::exchange(m_courses, {});
    for (const CoursePtr& course : results.SelectedClass->courses) {
        // Each element is a child of this panel, so without the deletion at the end every opening
        // would leave another set alive for as long as the panel.
        auto* element = new CourseElement(this);
        element->Launch();
        element->Set(course);
        m_courses << QVariantMap{{"id", course->id_cours},
                                 {"element", QVariant::fromValue<QObject*>(element)}};
    }

    m_students.clear();
    for (const User& member : members) {
        const QString name =
            member.name_user.toUpper() + ' ' + Extension::FirstCharToUpper(member.firstname_user.toLower());
        // A member without playerInfo is still listed, with an empty picture.
        m_students << QVariantMap{
            {"id", member.documentId},
            {"name", name},
            {"picture", member.playerInfo ? member.playerInfo->profile_picture : QString()}};
    }
    emit opened();
    // Only now, so that the tiles go before the elements that they show.
    for (const QVariant& course : replaced)
        course.toMap().value("element").value<QObject*>()->deleteLater();
}

// m_table has to be replaced before ShowPage, because RowOf takes its cells from it. The page
// index is kept: changing tables does not change which students pass the filters.
void DisplayTeacherPanel::Show(int tab, const QString& courseId)
{
    m_tab = tab;
    selectedCourseId = courseId;
    m_table = ResultsTable(QuizGameManager::Instance()->results, courseId);
    ShowPage(currentPageIndex);
    emit viewChanged();
}

QList<StudentClassroomResults> DisplayTeacherPanel::FilteredStudents() const
{
    QList<StudentClassroomResults> passing;
    for (const StudentClassroomResults& results : allStudentsResults) {
        const User& student = *results.student;
        // FilterByName has already lowered the search text, so only the names are lowered here.
        // The text may stand anywhere in the first name or in the surname, and a student must also
        // pass the organisation filter.
        const bool named = currentNameFilter.isEmpty() ||
                           student.firstname_user.toLower().contains(currentNameFilter) ||
                           student.name_user.toLower().contains(currentNameFilter);
        if (named && (currentGanFilter.isEmpty() || student.gan == currentGanFilter))
            passing << results;
    }
    return passing;
}

void DisplayTeacherPanel::FilterByName(const QString& value)
{
    currentNameFilter = value.toLower();
    ShowPage(0);
}

void DisplayTeacherPanel::FilterByGan(int index)
{
    // Index 0 asks for position -1, for which value() gives an empty string, and an empty filter
    // lets everyone through. Index 2 gives the second name, m_ganNames[1].
    currentGanFilter = m_ganNames.value(index - 1);
    Assign(m_ganIndex, index, &DisplayTeacherPanel::ganChanged);
    ShowPage(0);
}

void DisplayTeacherPanel::NextPage()
{
    // ShowPage does not check its index, so the bounds are kept here. With 60 students at 30 a
    // page, index 1 is the last: 30 * 2 < 60 is false.
    if (HasNextPage())
        ShowPage(currentPageIndex + 1);
}

void DisplayTeacherPanel::PreviousPage()
{
    if (HasPreviousPage())
        ShowPage(currentPageIndex - 1);
}

void DisplayTeacherPanel::Sort(int column, bool ascending)
{
    m_table.Sort(allStudentsResults, column, ascending);
    ShowPage(currentPageIndex);
}

void DisplayTeacherPanel::ShowPage(int index)
{
    const auto passing = FilteredStudents();
    currentPageIndex = index;
    // The page count is rounded up: 61 students at 30 a page make (61 + 29) / 30 = 3. maxPerPage
    // must be above zero.
    pageLabel = QString("%1/%2").arg(index + 1).arg((passing.size() + maxPerPage - 1) / maxPerPage);
    rows.clear();
    // mid() stops at the end of the list, so the last page may be short: with 61 students, mid(60,
    // 30) gives one.
    for (const StudentClassroomResults& results : passing.mid(index * maxPerPage, maxPerPage))
        rows << RowOf(results);
    emit rowsChanged();
}

QVariantMap DisplayTeacherPanel::RowOf(const StudentClassroomResults& results) const
{
    const RankLabelsConfig& config = RankLabelsConfig::Standard();
    Grade average;
    Grade points;
    // Without a played score both cells keep the dash that a new Grade holds, so that nothing
    // played does not look like 0%.
    if (const Score overall = m_table.Overall(results); overall.played) {
        average.percentText = Grade::Number(overall.Percent()) + '%';
        // The points go into percentText too, since that is the field that holds the dash.
        points.percentText = QString::number(config.ModifiedPoints(overall.points));
    }
    QVariantList cells{QVariant::fromValue(average), QVariant::fromValue(points)};
    for (const Score& score : m_table.Grades(results))
        cells << QVariant::fromValue(Grade::Of(score, config));
    const QString name = results.student->name_user + ' ' + results.student->firstname_user;
    return {{"name", name}, {"cells", cells}};
}

Routine DisplayTeacherPanel::UpdateGanFilter()
{
    const auto organisations = co_await FirebaseSetup::db->Collection("Campora").Get();
    if (!organisations) {
        // The list stays empty, which makes the next opening try again.
        qCWarning(logReports) << "The organisations could not be read:" << organisations.error();
        co_return;
    }
    for (const DocumentSnapshot& organisation : *organisations)
        m_ganNames << organisation["name"].ToText();
    // QCollator follows the locale, so accented names sort among their neighbours and not after z.
    // Sorting comes before the signal because FilterByGan's index counts in this order.
    std::sort(m_ganNames.begin(), m_ganNames.end(), QCollator());
    emit ganChanged();
}
