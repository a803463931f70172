#pragma once

#include "platform/Behaviour.h"
#include "reports/rules/ReportFunctions.h"
#include "ui/widgets/GallerySaver.h"

/// One student's report, built from the hub's results each time it is shown.
class DisplayReportPanel : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showCourse MEMBER ShowCourse)
    Q_PROPERTY(bool isHome MEMBER IsHome)
    Q_PROPERTY(QString studentId MEMBER StudentId)
    Q_PROPERTY(GallerySaver* saver MEMBER saver)

    Q_PROPERTY(QString title MEMBER title NOTIFY built)
    Q_PROPERTY(QString studentName MEMBER studentName NOTIFY built)
    Q_PROPERTY(bool isMember MEMBER isMember NOTIFY built)
    Q_PROPERTY(bool isPlayer MEMBER isPlayer NOTIFY built)
    Q_PROPERTY(QVariantList grades MEMBER grades NOTIFY built)
    Q_PROPERTY(QVariant rank READ Rank NOTIFY built)
    Q_PROPERTY(QStringList podium MEMBER podium NOTIFY built)
    Q_PROPERTY(int myPlace MEMBER myPlace NOTIFY built)
    Q_PROPERTY(QString myRankText MEMBER myRankText NOTIFY built)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void TakeScreenshot() { StartCoroutine(Capture()); }
    /// A `RankProgress`.
    QVariant Rank() const;

    bool ShowCourse = true; ///< A row for each course; otherwise one for each quiz of the hub's course.
    bool IsHome = false;
    QString StudentId;
    GallerySaver* saver = nullptr;

    QString title;
    QString studentName;
    bool isMember = false;
    bool isPlayer = false; ///< The report is the selected child's, whose avatar may stand beside it.
    QVariantList grades;   ///< Of `Grade`.
    QStringList podium;    ///< Three places, or none at home.
    int myPlace = 0;       ///< From 1.
    QString myRankText;

signals:
    void built();

protected:
    void Start() override;
    void OnEnable() override { Build(); }

private:
    void Build();
    void AddGrades(const StudentClassroomResults& mine, const CoursePtr& course);
    void BuildPodium(const QList<ReportFunctions::Place>& places);
    Routine Capture();

    int m_points = 0;
};
