/*
 * Tests the three ways in which `DeploymentConnector` can start: with no file, with a sound one
 * and with a broken one. `StartWith` writes a file where the connector looks for it and runs the
 * connector's check. The sound file is the example from the documentation page, so the test fails
 * when the page and the reader drift apart.
 */
#include "app/DeploymentConnector.h"
#include "app/DeploymentFile.h"
#include "cloud/FirebaseSetup.h"
#include "platform/Files.h"
#include "support/PlatformTest.h"
#include "video_resolution/VideoSettings.h"

using Status = CloudConnector::DependencyStatus;

namespace {

class DeploymentTest : public PlatformTest
{
protected:
    // Takes what stands between the page's first "```json" and the next "```".
    static QString DocumentedExample()
    {
        const QString page = *Files::Read(TEST_FOLDER "/../../../docs/deployment.md");
        return page.section("```json", 1).section("```", 0, 0);
    }

    Status StartWith(const QString& file)
    {
        EXPECT_TRUE(Files::Write(DeploymentFile::Path(), file.toUtf8()));
        return *Await(connector.CheckAndFixDependencies());
    }

    // Judged by their data folder, which the first test expects after a run on them.
    bool HasLocalServices() const { return QFile::exists(platform->folders().data + "/local-services"); }

    DeploymentConnector connector;
};

// Signing in after the restart with the account made before it shows that the data was kept.
TEST_F(DeploymentTest, WithNoFileTheAppRunsOnItsOwnServicesAndKeepsTheirData)
{
    ASSERT_EQ(*Await(connector.CheckAndFixDependencies()), Status::Available);
    connector.CreateClients();
    ASSERT_TRUE(Await(FirebaseSetup::auth->CreateUserWithEmailAndPassword("dana@example.org", "password")));
    EXPECT_TRUE(HasLocalServices());

    Restart();
    // The restart must leave no client behind, or the checks below could pass on the old ones.
    EXPECT_FALSE(FirebaseSetup::auth || FirebaseSetup::db || FirebaseSetup::storage);
    ASSERT_EQ(*Await(connector.CheckAndFixDependencies()), Status::Available);
    connector.CreateClients();
    ASSERT_TRUE(Await(FirebaseSetup::auth->SignInWithEmailAndPassword("dana@example.org", "password")));
    // A failed read counts as an empty list, so it fails this check instead of being dereferenced.
    EXPECT_GE(Await(FirebaseSetup::db->Collection("Organisations").Get()).value_or({}).size(), 4);
}

TEST_F(DeploymentTest, TheDocumentedExampleIsRead)
{
    ASSERT_EQ(StartWith(DocumentedExample()), Status::Available);
    EXPECT_EQ(Deployment::Get().firebase.projectId, "my-school");
    EXPECT_EQ(Deployment::Get().firebase.firestoreOrigin, "https://firestore.googleapis.com");
    EXPECT_EQ(Deployment::Get().smtp.port, 587);
    EXPECT_EQ(VideoSettings::Get().serverUrl, "https://video.example.org:8443");
    EXPECT_FALSE(HasLocalServices());
}

TEST_F(DeploymentTest, AMalformedFileNamesItsKeyAndNeverFallsBack)
{
    // Each case holds a text of the example, its replacement and the complaint expected in the
    // log. The first text must occur in the example, or the file stays sound and the case fails.
    const std::array<QString, 3> cases[] = {
        {R"("bucket")", R"("buckett")",
         R"("firebase.bucket" is missing; "firebase.buckett" is not a setting)"},
        {R"("my-school",)", "12,", R"("firebase.projectId" must be)"},
        {"example.org/v1/", "example.org/v1", R"("rest.baseUrl" must be)"},
        {R"("host")", R"("port": "587", "host")", R"("smtp.port" must be)"},
        {R"("serverUrl")", R"("siteNamePattern": "(", "serverUrl")", R"("video.siteNamePattern" must be)"},
        {R"("the password")", R"(["the password"])", R"("smtp.password" must be)"},
        {R"("apiKey":)", R"("apiKey")", "deployment.json, line 5"},
    };
    for (const auto& [sound, broken, complaint] : cases) {
        // Otherwise a complaint from an earlier case could satisfy this one.
        log.Clear();
        EXPECT_EQ(StartWith(DocumentedExample().replace(sound, broken)), Status::UnavailableInvalid);
        EXPECT_TRUE(log.Has(complaint)) << complaint.toStdString();
        // Checked in every case, above all the one that makes the password an array: its key may
        // be named, its value not.
        EXPECT_FALSE(log.Has("the password"));
    }
    // After all the broken files, the settings are still untouched and the local services were
    // never started in their place.
    EXPECT_EQ(Deployment::Get().firebase.projectId, "");
    EXPECT_FALSE(HasLocalServices());
}

} // namespace
