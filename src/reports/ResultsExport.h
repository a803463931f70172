#pragma once

#include "platform/Behaviour.h"
#include "reports/rules/ResultsTable.h"

/// Mails a table to the signed-in adult as a CSV file.
class ResultsExport : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage MEMBER stage NOTIFY stageChanged)
    Q_PROPERTY(float progress MEMBER m_progress NOTIFY progressChanged)
    /// The last file went out without some of its Hebrew dates.
    Q_PROPERTY(bool hebrewDatesMissing MEMBER m_hebrewDatesMissing NOTIFY hebrewDatesMissingChanged)

public:
    enum Stage { Idle, Preparing, Sending };
    Q_ENUM(Stage)
    enum Outcome { Sent, InOutbox, Failed };
    Q_ENUM(Outcome)

    using Behaviour::Behaviour;

    /// Does nothing while an export is under way.
    void Export(const ResultsTable& table, const QList<StudentClassroomResults>& students);
    /// Gives up while the file is being prepared; a mail that is on its way goes on.
    Q_INVOKABLE void Cancel();

    Stage stage = Idle;

signals:
    void stageChanged();
    void progressChanged();
    void hebrewDatesMissingChanged();
    /// `where` is the address, or the file in the outbox.
    void ended(ResultsExport::Outcome outcome, const QString& where);

protected:
    void OnDisable() override { Cancel(); }

private:
    Routine ExportResultsAsync(ResultsTable table, QList<StudentClassroomResults> students);
    /// It outlives the screen, which the teacher is free to leave.
    static Routine SendMail(QPointer<ResultsExport> self, QString mailTo, QString filename,
                            QByteArray fileContent);

    float m_progress = 0;
    bool m_hebrewDatesMissing = false;
};
