#pragma once

#include "foundation/SimpleObjectPool.h"
#include "reports/ReportElement.h"

/// The plain list of the selected child's scores: a tile for each course of the hub's class, or for each quiz
/// of its course.
class ScoreList : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SimpleObjectPool* reportObjectPool MEMBER reportObjectPool)
    Q_PROPERTY(QQuickItem* reportObjectsParent MEMBER reportObjectsParent)
    Q_PROPERTY(QString childName MEMBER childName NOTIFY titleChanged)
    Q_PROPERTY(QString courseName MEMBER courseName NOTIFY titleChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void ShowClassReport();
    Q_INVOKABLE void ShowCourseReport();
    ReportElement* AddReport();
    void ClearReport();

    SimpleObjectPool* reportObjectPool = nullptr; ///< Its items each hold a `ReportElement`.
    QQuickItem* reportObjectsParent = nullptr;
    QString childName;
    QString courseName;
    QList<ReportElement*> ReportElements;

signals:
    void titleChanged();

private:
    void Open(const QString& title);
    Routine ListCourses(ClassPtr classroom);
    Routine ListQuizzes(CoursePtr course);
};
