/*
 * Follows the reports of the demo class from both sides: a child reads and saves their own, and
 * the teacher browses, filters and mails the whole class. The first two journeys share an opening
 * that signs in from saved credentials, while the third signs in by hand. That one catches the
 * mails with a local server and compares the attached table line by line, then breaks the calendar
 * and the mail account in turn to see what the teacher is told.
 */
#include "Journey.h"
#include "accounts/Session.h"
#include "foundation/SaveSystem.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "reports/DisplayReportPanel.h"
#include "reports/DisplayTeacherPanel.h"
#include "support/SmtpServer.h"
#include "support/TestDevice.h"

using testing::Contains;

namespace {

class Reports : public Journey
{
protected:
    /// As the demo teacher's child.
    void OpenDemoClass()
    {
        // Saved before the launch, so that the app starts with credentials and no sign-in form has
        // to be filled.
        ASSERT_TRUE(Await(SaveSystem::Save(Auth{"teacher@pavira.example", "pavira-demo"}, Auth::saveName)));
        Launch();
        ReachScene("Menu");
        ChooseChild("Noa");
        GoToPlace("school");
        OpenTiles({"Classe Arc-en-ciel"});
    }

    TestDevice device;
};

TEST_F(Reports, AChildReadsAndSavesTheirReport)
{
    OpenDemoClass();
    OpenTiles({"quiz_my_results"});
    See("Classe : Classe Arc-en-ciel");
    See("MOREL Noa");
    See("60/300");
    Shots("report-class");
    Tap("report_screenshot");
    See("gallery_saved");
    EXPECT_EQ(TestDevice::Album().entryList(QDir::Files).size(), 1);

    PressBack();
    WaitUntilGone("reportPanel");
    OpenTiles({"Les animaux", "quiz_my_results"});
    See("Quizz : Les animaux");
    See("60/100");
    Shots("report-course");
    EXPECT_EQ(Get<DisplayReportPanel>()->grades.size(), 3);
}

TEST_F(Reports, TheTeacherBrowsesTheClass)
{
    OpenDemoClass();
    OpenTiles({"class_teacher_panel"});
    See("1/3");
    Tap("overall_average");
    Shots("teacher-class");
    Tap("teacher_next_page");
    Tap("teacher_next_page");
    See("3/3");
    const auto* panel = Get<DisplayTeacherPanel>();
    // The class has 61 pupils: two pages of 30 leave one row for the third.
    EXPECT_EQ(panel->rows.size(), 1);

    Type("teacher_search", "MOREL");
    PressKey(Qt::Key_Return);
    See("1/1");
    // The search still holds, and the pupil it found belongs to Gan Aviv, so both filters together
    // leave nobody.
    Tap("gan");
    Tap("Gan Shalom");
    See("teacher_no_student");

    PressBack();
    WaitUntilGone("teacherPanel");
    OpenTiles({"class_teacher_panel"});
    // Reopening the panel clears the search but keeps the chosen gan, so there are rows again.
    EXPECT_EQ(See("teacher_search")->property("text"), QString());
    EXPECT_EQ(panel->currentGanFilter, "Gan Shalom");
    EXPECT_FALSE(panel->rows.isEmpty());

    Tap("teacher_tab_courses");
    See("Les animaux");
    Shots("teacher-courses");
    Tap("Les animaux");
    Tap("Sous la mer");
    Shots("teacher-course");
    Tap("teacher_tab_students");
    Shots("teacher-students");
    Tap("AMAR Lina");
    See("reportPanel");
    EXPECT_EQ(Get<DisplayReportPanel>()->studentName, "AMAR Lina");
}

// On a new device, with no saved credentials: the teacher signs in, opens the class's results and mails them.
TEST_F(Reports, TheTeacherSignsInOnANewDeviceAndMailsTheClass)
{
    SmtpServer server;
    Deployment::Get().smtp = server.account;
    // Made to test the table: the comma and the quotes need escaping, the first name is not Latin,
    // and "Aa" sorts to the first row. The birth is at 19:30, after sunset, when the Hebrew date
    // has already moved on: 7 March 2015 is 16 Adar by day, and 17 Adar is expected.
    Fields pupil = cloud.Read("Users/pupil-02").fields;
    pupil.insert(
        {{"name", "Aa, \"B\""}, {"firstName", "נועה"}, {"birthday", QDateTime({2015, 3, 7}, {19, 30})}});
    cloud.Put("Users/pupil-02", pupil);
    Launch();
    ReachScene("Menu");
    Tap("next");
    WaitUntilGone("Language");
    SignIn("teacher@pavira.example", "pavira-demo");
    ChooseChild("Noa");
    GoToPlace("school");
    OpenTiles({"Classe Arc-en-ciel", "class_teacher_panel"});
    See("1/3");

    Tap("export_results");
    // Idle tells only that the export has ended, well or badly; the message shown next tells
    // which.
    ASSERT_TRUE(WaitFor([&] { return Get<ResultsExport>()->stage == ResultsExport::Idle; }));
    See("export_sent");
    EXPECT_FALSE(IsShown("export_hebrew_dates_missing"));
    Shots("teacher-export-sent");
    const QJsonValue mail = server.NextMail();
    EXPECT_EQ(mail["recipients"][0].toString(), "teacher@pavira.example");
    EXPECT_EQ(mail["attachments"][0]["name"].toString(), "Classe Arc-en-ciel.csv");
    EXPECT_EQ(mail["attachments"][0]["type"].toString(), "text/csv");
    EXPECT_EQ(mail["subject"].toString(), "Classe Arc-en-ciel");
    const auto lines =
        QByteArray::fromBase64(mail["attachments"][0]["base64"].toString().toLatin1()).split('\n');
    // A header, then the class's 61 pupils by name; the one who never played has a dash for each grade.
    ASSERT_EQ(lines.size(), 62);
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding.
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFNom,Prénom,Date de naissance,Date de naissance hébraïque,Adresse e-mail,"
                        "Téléphone,Organisation,Moyenne générale,Total des points,Les animaux %,Les animaux,"
                        "Nombres et formes %,Nombres et formes");
    // The overall average weighs courses by their points: 22/30 and 18/20 make 40/50, so 80%,
    // where the mean of 73.33% and 90% would be 81.67%.
    EXPECT_EQ(lines[1], "\"Aa, \"\"B\"\"\",נועה,3/7/2015,17 Adar 5775,family-02@pavira.example,0639980002,"
                        "Beit Yeladim,80%,40,73.33%,22/30,90%,18/20");
    EXPECT_THAT(lines,
                Contains("Morel,Noa,10/7/2019,8 Tishrei 5780,teacher@pavira.example,0639980001,Gan Aviv,"
                         "20%,10,20%,6/30,20%,4/20"));
    EXPECT_THAT(lines, Contains("Dreyfus,Aaron,12/25/2020,10 Tevet 5781,family-13@pavira.example,0639980013,"
                                "Gan Aviv,-,-,-,-,-,-"));
    // Hebrew names sort after the Latin ones. This being the last piece of the split also shows
    // that no line break ends the file.
    EXPECT_EQ(lines.last(), "פרץ,יונתן,3/8/2020,12 Adar 5780,family-59@pavira.example,0639980059,גן רימון,"
                            "32%,16,33.33%,10/30,30%,6/20");
    // Starts after the first pupil, whose quoted name has a comma of its own.
    for (const QByteArray& line : lines.mid(2))
        EXPECT_EQ(line.count(','), lines[0].count(',')) << line.toStdString();
    Shots("teacher-export-sent");

    Tap("ok");
    WaitUntilGone("export_sent");
    // Nothing is expected to answer at this port, so the conversion fails while the mail still
    // goes out.
    Deployment::Get().calendarOrigin = "http://127.0.0.1:1";
    Tap("export_results");
    ASSERT_TRUE(WaitFor([&] { return Get<ResultsExport>()->stage == ResultsExport::Idle; }));
    EXPECT_TRUE(QByteArray::fromBase64(server.NextMail()["attachments"][0]["base64"].toString().toLatin1())
                    .contains(",3/7/2015,,family-02@"))
        << "a failed conversion leaves the field empty";
    See("export_hebrew_dates_missing");
    Shots("teacher-export-dates-missing");

    Tap("ok");
    WaitUntilGone("export_sent");
    // The server now refuses the sign-in, so this time the mail itself fails.
    Deployment::Get().smtp.password = "wrong";
    Tap("export_results");
    ASSERT_TRUE(WaitFor([&] { return Get<ResultsExport>()->stage == ResultsExport::Idle; }));
    See("export_failed");
    LanguageManager::Get().SetLanguage(Constants::LANGEN);
    See("export_failed"); // Its words follow the language.
    LanguageManager::Get().SetLanguage(Constants::LANGFR);
    Shots("teacher-export-failed");
}

} // namespace
