/*
 * Builds a CSV file from a results table and mails it, with stage going from Idle through
 * Preparing to Sending and back. Preparing is a coroutine of this object, which Cancel can stop;
 * sending is handed to the platform's routines with its own copies of the data. The stage also
 * serves as the lock, since Export starts only from Idle.
 */
#include "reports/ResultsExport.h"

#include "accounts/Session.h"
#include "accounts/dates/Birthday.h"
#include "accounts/dates/HebrewDateGetter.h"
#include "localisation/LanguageManager.h"
#include "platform/mail/Mailer.h"
#include "reports/Log.h"
#include "reports/rules/ResultsCsv.h"

void ResultsExport::Export(const ResultsTable& table, const QList<StudentClassroomResults>& students)
{
    if (stage == Idle)
        StartCoroutine(ExportResultsAsync(table, students));
}

void ResultsExport::Cancel()
{
    // While a mail is being sent the stage must stay as it is, or a second export could start
    // beside it. SendMail resets it.
    if (stage != Preparing)
        return;
    StopAllCoroutines();
    Assign(stage, Idle, &ResultsExport::stageChanged);
}

// The table and the students are taken by value, because the panel may sort or replace its own
// while this routine waits.
Routine ResultsExport::ExportResultsAsync(ResultsTable table, QList<StudentClassroomResults> students)
{
    constexpr int sunsetHour = 18;
    qCInfo(logReports) << "Export to CSV";
    Assign(stage, Preparing, &ResultsExport::stageChanged);

    QStringList lines{
        ResultsCsv::Header(table, [](const QString& key) { return LanguageManager::Get().GetText(key); })};
    // After one conversion has failed or timed out, the others are not asked for: a converter that hangs
    // would otherwise keep the teacher waiting its whole time-out for every student.
    bool converting = true;
    for (const StudentClassroomResults& results : std::as_const(students)) {
        // lines already holds the header, so the first of four students reports 1/4 and the last
        // 4/4.
        Assign(m_progress, float(lines.size()) / float(students.size()), &ResultsExport::progressChanged);
        QString hebrewBirthday;
        if (const QDateTime birthday = results.student->birthday;
            converting && Birthday::Given(birthday.date())) {
            // The Hebrew day begins at sunset, so the hour counts as well as the date: 17:59
            // passes false, 18:00 true.
            HebrewDateGetter getter(birthday, birthday.time().hour() >= sunsetHour);
            co_await getter.SendRequest();
            hebrewBirthday = getter.currentDateObject.FormatDate();
            converting = !hebrewBirthday.isEmpty();
            if (!converting)
                qCWarning(logReports) << "A Hebrew date could not be had: the following ones are left empty";
        }
        lines << ResultsCsv::Line(table, results, hebrewBirthday);
    }
    // Birthdays that were not given do not raise this flag; only a failed conversion does.
    Assign(m_hebrewDatesMissing, !converting, &ResultsExport::hebrewDatesMissingChanged);

    Assign(stage, Sending, &ResultsExport::stageChanged);
    Platform::Get().routines().Start(
        SendMail(this, Session::parent->email, table.title, ResultsCsv::File(lines)));
}

Routine ResultsExport::SendMail(QPointer<ResultsExport> self, QString mailTo, QString filename,
                                QByteArray fileContent)
{
    const Mail mail{
        .to = mailTo, .subject = filename, .attachments = {{filename + ".csv", "text/csv", fileContent}}};
    const auto delivery = co_await Mailer::Send(mail);
    if (!delivery)
        qCWarning(logReports) << "The results were not sent:" << delivery.error();
    // The object may have been destroyed during the wait, which makes the QPointer null; nobody is
    // left to tell.
    if (!self)
        co_return;
    // Idle comes before ended, so that a handler of the signal can start another export at once.
    self->Assign(self->stage, Idle, &ResultsExport::stageChanged);
    if (delivery && delivery->IsInOutbox())
        emit self->ended(InOutbox, delivery->outboxFile);
    else
        emit self->ended(delivery ? Sent : Failed, mailTo);
}
