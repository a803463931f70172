#include "Journey.h"
#include "accounts/Session.h"
#include "foundation/SaveSystem.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "reports/DisplayReportPanel.h"
#include "reports/DisplayTeacherPanel.h"
#include "support/SmtpServer.h"
#include "support/TestDevice.h"

using testing::StartsWith;

namespace {

class Reports : public Journey
{
protected:
    /// As the demo teacher's child.
    void OpenDemoClass()
    {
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
    EXPECT_EQ(panel->rows.size(), 1);

    Type("teacher_search", "MOREL");
    PressKey(Qt::Key_Return);
    See("1/1");
    Tap("gan");
    Tap("Gan Shalom");
    See("teacher_no_student");

    PressBack();
    WaitUntilGone("teacherPanel");
    OpenTiles({"class_teacher_panel"});
    EXPECT_EQ(See("teacher_search")->property("text"), QString());
    EXPECT_EQ(panel->currentGanFilter, "Gan Shalom");
    EXPECT_FALSE(panel->rows.isEmpty());

    Tap("teacher_tab_courses");
    Tap("Les animaux");
    Tap("Sous la mer");
    Shots("teacher-course");
    Tap("teacher_tab_students");
    Shots("teacher-students");
    Tap("AMAR Lina");
    See("reportPanel");
    EXPECT_EQ(Get<DisplayReportPanel>()->studentName, "AMAR Lina");
}

TEST_F(Reports, TheTeacherMailsTheClass)
{
    SmtpServer server;
    Fields pupil = cloud.Read("Users/pupil-02").fields;
    pupil.insert(
        {{"name", "Aa, \"B\""}, {"firstName", "נועה"}, {"birthday", QDateTime({2015, 3, 7}, {19, 30})}});
    cloud.Put("Users/pupil-02", pupil);
    OpenDemoClass();
    OpenTiles({"class_teacher_panel"});
    Deployment::Get().smtp = server.account;

    Tap("export_results");
    ASSERT_TRUE(WaitFor([&] { return Get<ResultsExport>()->stage == ResultsExport::Idle; }));
    See("export_sent");
    Shots("teacher-export-sent");
    const QJsonValue mail = server.NextMail();
    EXPECT_EQ(mail["recipients"][0].toString(), "teacher@pavira.example");
    EXPECT_EQ(mail["attachments"][0]["name"].toString(), "Classe Arc-en-ciel.csv");
    EXPECT_EQ(mail["attachments"][0]["type"].toString(), "text/csv");
    EXPECT_EQ(mail["subject"].toString(), "Classe Arc-en-ciel");
    const auto lines =
        QByteArray::fromBase64(mail["attachments"][0]["base64"].toString().toLatin1()).split('\n');
    ASSERT_EQ(lines.size(), 62);
    EXPECT_THAT(lines[0].toStdString(), StartsWith("\xEF\xBB\xBF"));
    EXPECT_THAT(lines[1].toStdString(),
                StartsWith("\"Aa, \"\"B\"\"\",נועה,3/7/2015,17 Adar 5775,family-02@pavira.example,"));
    for (const QByteArray& line : lines.mid(2))
        EXPECT_EQ(line.count(','), lines[0].count(',')) << line.toStdString();

    Tap("ok");
    WaitUntilGone("export_sent");
    Deployment::Get().calendarOrigin = "http://127.0.0.1:1";
    Tap("export_results");
    ASSERT_TRUE(WaitFor([&] { return Get<ResultsExport>()->stage == ResultsExport::Idle; }));
    EXPECT_TRUE(QByteArray::fromBase64(server.NextMail()["attachments"][0]["base64"].toString().toLatin1())
                    .contains(",3/7/2015,,family-02@"))
        << "a failed conversion leaves the field empty";

    Tap("ok");
    WaitUntilGone("export_sent");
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
