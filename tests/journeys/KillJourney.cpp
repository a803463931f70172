/*
 * Starts the built program as a process of its own, ends it with SIGKILL at random moments of
 * play, and checks after each kill that the settings, the colouring's history, the credentials and
 * the queued writes are still whole. The app inside the test runs first: it saves that state,
 * shows where to tap, and has quit before the program starts. Links give the program the same
 * folders, and a private key ring holds the secrets for both. The local services stay up in the
 * test's process through the kills, and their list of requests tells how far the program has come.
 * The order is fixed: key ring, first run, deployment file, environment, then the rounds.
 */
#include "Journey.h"

#include "accounts/Auth.h"
#include "app/DeploymentFile.h"
#include "drawing/fill_forms/DataManager.h"
#include "foundation/SaveSystem.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/Settings.h"
#include "support/LongRun.h"

#include <QDirIterator>
#include <QProcess>
#include <QScreen>

#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Runs the program and gives its first line of output; empty when it cannot start.
QString FirstLineOf(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    // Ends once a whole line is in, or when 5 s bring no new output or the process ends. A program
    // that prints nothing therefore gives an empty string too. The process itself is left running.
    while (!process.canReadLine() && process.waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

/// The real program, started again and again on one device whose secrets live in a real key store, and
/// on services that outlive it.
class KillJourney : public Journey
{
protected:
    ~KillJourney() override
    {
        // The program stops first, while the bus and the key ring that it uses still run. Waiting
        // after each kill keeps a QProcess from being destroyed with its child alive; a helper
        // that never started passes through without effect.
        Stop();
        for (QProcess* helper : {&m_keyRing, &m_bus}) {
            helper->kill();
            helper->waitForFinished();
        }
    }

    /// A session bus and a secret service of the test's own, for the app in the test and the program alike.
    bool StartKeyRing()
    {
        m_busAddress = FirstLineOf(m_bus, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (m_busAddress.isEmpty())
            return false;
        // Set in this process too, before the store is made and before the environment is copied
        // below, so that the app in the test, the key ring daemon and the program all meet on one
        // bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folder.filePath("keyrings"));
        m_keyRing.setProcessEnvironment(environment);
        m_keyRing.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        // The daemon reads the password that unlocks its key ring from standard input up to the
        // end of it, so the channel has to be closed after the write.
        m_keyRing.write("password");
        m_keyRing.closeWriteChannel();
        if (!m_keyRing.waitForStarted(5000))
            return false;
        auto store = std::make_shared<SystemKeyStore>();
        // A started daemon does not answer on the bus at once. A probe is written up to 50 times,
        // 100 ms apart, and the platform gets the store only after one write has succeeded;
        // otherwise the caller skips the test.
        for (int tries = 0; tries < 50; ++tries, std::this_thread::sleep_for(100ms)) {
            if (Await(store->Write("probe", "1"))) {
                platform->Provide<KeyStore>(store);
                return true;
            }
        }
        return false;
    }

    /// The program's folders are those of the test's device.
    QProcessEnvironment ProgramEnvironment() const
    {
        // The program looks for its folders under the XDG variables. The links lead from there to
        // the folders of the test's device, so that what one app saves the other one finds. Once
        // they exist, a further QFile::link changes nothing.
        const QString root = folder.filePath("program");
        QDir().mkpath(root + "/share");
        QDir().mkpath(root + "/config");
        QFile::link(platform->folders().data, root + "/share/Pavira");
        QFile::link(platform->folders().config, root + "/config/Pavira");
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root);
        environment.insert("XDG_DATA_HOME", root + "/share");
        environment.insert("XDG_CONFIG_HOME", root + "/config");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
        environment.insert("QSG_RENDER_LOOP", "basic");
        // The test's services answer the program only with their key, which it passes on as a launcher would.
        environment.insert("PAVIRA_SERVICE_KEY", QString::fromLatin1(cloud.services().Key()));
        return environment;
    }

    // Puts the addresses of the test's services into the file at DeploymentFile::Path(), since
    // another process cannot be handed the Deployment in memory. It returns void because
    // ASSERT_TRUE demands that.
    void WriteDeploymentFile()
    {
        Deployment local;
        cloud.services().Describe(local);
        const QJsonObject deployment{
            {"firebase", QJsonObject{{"projectId", local.firebase.projectId},
                                     {"apiKey", local.firebase.apiKey},
                                     {"bucket", local.firebase.bucket},
                                     {"authOrigin", local.firebase.authOrigin},
                                     {"tokenOrigin", local.firebase.tokenOrigin},
                                     {"firestoreOrigin", local.firebase.firestoreOrigin},
                                     {"storageOrigin", local.firebase.storageOrigin}}},
            {"rest", QJsonObject{{"baseUrl", local.rest.baseUrl}}},
            {"news", QJsonObject{{"classId", local.newsClassId}, {"courseId", local.newsCourseId}}},
            {"calendarOrigin", local.calendarOrigin},
            {"contactAddress", local.contactAddress},
            {"birthdayLink", local.birthdayLink}};
        ASSERT_TRUE(Files::Write(DeploymentFile::Path(), QJsonDocument(deployment).toJson()));
    }

    /// Starts the program and waits for its window.
    bool StartProgram(const QProcessEnvironment& environment)
    {
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        // Appending keeps the output of every round in one log, where a plain start would truncate
        // it.
        m_program.setStandardOutputFile(folder.filePath("program.log"), QIODevice::Append);
        m_program.start(QCoreApplication::applicationDirPath() + "/pavira");
        if (!m_program.waitForStarted(10'000))
            return false;
        // The process exists well before its window does, so the search is repeated up to 300
        // times with 100 ms between, at least 30 s in all.
        for (int tries = 0; tries < 300; ++tries, std::this_thread::sleep_for(100ms)) {
            QProcess search;
            search.start("xdotool",
                         {"search", "--onlyvisible", "--pid", QString::number(m_program.processId())});
            search.waitForFinished();
            // xdotool prints one window id per line; the first is kept for the taps, the keys and
            // the last screenshot.
            m_window = QString::fromUtf8(search.readAllStandardOutput()).section('\n', 0, 0).trimmed();
            if (!m_window.isEmpty())
                return true;
            if (m_program.state() != QProcess::Running)
                return false;
        }
        return false;
    }

    // The point counts from the window's top left corner, so points measured in the test's own
    // window fit as long as both windows have the same size.
    void TapProgram(QPoint point) const
    {
        QProcess::execute("xdotool", {"mousemove", "--window", m_window, QString::number(point.x()),
                                      QString::number(point.y()), "click", "1"});
    }

    void PressBackInProgram() const
    {
        // The key goes to whichever window has the focus, hence windowfocus before it.
        QProcess::execute("xdotool", {"windowfocus", m_window, "key", "Escape"});
    }

    // SIGKILL cannot be caught, so the program gets no chance to finish a write or to flush. The
    // wait matters as well: after it the files no longer change, and m_program can be started
    // again.
    void Kill()
    {
        ::kill(pid_t(m_program.processId()), SIGKILL);
        m_program.waitForFinished();
    }

    // Asks with SIGTERM first and kills only after 10 s without an end. It may be called twice, as
    // happens when the test and then the destructor call it.
    void Stop()
    {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.terminate();
        if (!m_program.waitForFinished(10'000))
            Kill();
    }

    bool HasRequested(const QString& part) const { return !cloud.Requests().filter(part).isEmpty(); }

    /// Waits in real time for the program to make a request.
    bool WaitForRequest(const QString& part, std::chrono::milliseconds patience = 30s) const
    {
        // Sleeps in real time, not in steps of the test's clock, which does not drive the other
        // process. 30 s make 600 looks at the requests.
        for (auto waited = 0ms; waited < patience; waited += 50ms) {
            if (HasRequested(part))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // A missing file and one that does not parse both give an empty object, which the test takes
    // as the sign of lost or torn settings.
    static QJsonObject StoredSettings()
    {
        const auto stored = Files::Read(Platform::Get().folders().data + "/settings.json");
        return QJsonDocument::fromJson(stored.value_or({})).object();
    }

    /// The writes that wait for the service, as stored.
    static QList<QJsonObject> UnconfirmedWrites()
    {
        // A torn file is not left out: it adds an empty object to the list, and the check for its
        // "write" field then fails.
        QList<QJsonObject> writes;
        QDirIterator files(Platform::Get().folders().data + "/unconfirmed-writes", {"*.json"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            writes << QJsonDocument::fromJson(Files::Read(files.next()).value_or({})).object();
        return writes;
    }

    QProcess m_bus;
    QProcess m_keyRing;
    QProcess m_program;
    QString m_busAddress;
    // The X window's id as decimal text, found anew by each StartProgram.
    QString m_window;
};

} // namespace

TEST_F(KillJourney, TheProgramStartsWholeAfterEveryKillDuringPlay)
{
    if (!StartKeyRing())
        GTEST_SKIP() << "No session bus or secret service";

    // A first run in the test, which saves the credentials and learns where the child and the button that
    // starts playing are.
    PrepareToPlay();
    Launch();
    ReachScene("Menu");
    // The test cannot look up items inside the other process. It measures these two points here
    // and later taps them blindly in the program.
    const QPoint child = PointOf(See("Léa"));
    Tap(child);
    const QPoint play = PointOf(See("child_play"));
    Tap(play);
    See("place:school");
    const QSize screen = window->size();

    // Progress of a colouring and of a jigsaw, and a merge that the service has not confirmed.
    Zult::FillForms::History fills;
    fills.owner = "farm lea";
    fills.elements = {{.position = {12, 40}, .newColor = 0xffff0000, .oldColor = 0xffffffff},
                      {.position = {80, 8}, .newColor = 0xff00ff00, .oldColor = 0xffffffff}};
    fills.pointer = 1;
    // These numbers return in the settings' keys: the rounds compare those that start with
    // "Album2-Shape3".
    Zult::FillForms::DataManager::SaveHistory(2, 3, fills);
    Settings::Get().SetString("jigsaw_farm", "0|3|5|");
    Settings::Get().SetString("jigsaw_farm_Positions", "1/2.5/-1.25/3/90|");
    Settings::Get().Save();
    // While the services are down the merge cannot be confirmed, so it stays on disk. They come
    // back only after Quit, which leaves it to the program to send.
    cloud.SetDown(true);
    (void)FirebaseSetup::db->Collection("Users").Document("lea").Set({{"kills", 1}}, SetOptions::MergeAll);
    Step(1);
    Quit();
    cloud.SetDown(false);
    const QJsonObject seeded = StoredSettings();
    // Without these two checks the rounds could pass with nothing at stake.
    ASSERT_TRUE(seeded.contains("jigsaw_farm")) << "The progress was not saved";
    ASSERT_FALSE(UnconfirmedWrites().isEmpty()) << "The merge was not kept";
    WriteDeploymentFile();
    const QProcessEnvironment environment = ProgramEnvironment();

    // An unset variable reads as 0 and seeds with 1. The trace prints the value to set for the
    // same run: PAVIRA_SEED=4 seeds with 5 and is shown as 4.
    const unsigned seed = qEnvironmentVariableIntValue("PAVIRA_SEED") + 1;
    std::mt19937 random(seed);
    SCOPED_TRACE(testing::Message() << "PAVIRA_SEED=" << seed - 1);
    const int rounds = Rounds(50, 5);
    int killedInPlay = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "Kill " << round + 1);
        // The waits below accept any matching request in the list, so those of the previous round
        // must not count.
        cloud.Reset();
        ASSERT_TRUE(StartProgram(environment)) << "The program did not start";
        // The saved credentials are read and sent.
        ASSERT_TRUE(WaitForRequest("accounts:signInWithPassword"));
        // The lifetime runs from the sign-in, not from the start, so a slow start does not eat it
        // up. With 200 ms it is over during the first sleep and nothing is tapped; with 1000 ms
        // the child is tapped at about 800 ms, but the play button no longer is.
        const auto lifetime = std::chrono::milliseconds(std::uniform_int_distribution(200, 6000)(random));
        const auto killAt = std::chrono::steady_clock::now() + lifetime;
        const auto playing = [&] { return std::chrono::steady_clock::now() < killAt; };
        std::this_thread::sleep_for(800ms);
        for (const QPoint point : {child, play}) {
            if (!playing())
                break;
            TapProgram(point);
            std::this_thread::sleep_for(600ms);
        }
        while (playing()) {
            // About one action in six is the back key, the others are taps anywhere in the window.
            // The distribution includes both its ends, hence the - 1.
            if (std::uniform_int_distribution(0, 5)(random) == 0)
                PressBackInProgram();
            else
                TapProgram({std::uniform_int_distribution(0, screen.width() - 1)(random),
                            std::uniform_int_distribution(0, screen.height() - 1)(random)});
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution(50, 400)(random)));
        }
        Kill();
        // Choosing the child writes to her document.
        killedInPlay += HasRequested("documents:commit");

        const QJsonObject settings = StoredSettings();
        ASSERT_FALSE(settings.isEmpty()) << "The settings are gone or torn";
        // Other settings may well change during play; only the seeded progress has to stay as it
        // was.
        for (const QString& key : seeded.keys()) {
            if (key.startsWith("Album2-Shape3") || key.startsWith("jigsaw_farm"))
                EXPECT_EQ(settings[key], seeded[key]) << key.toStdString();
        }
        Zult::FillForms::History replayed;
        replayed.owner = fills.owner;
        Zult::FillForms::DataManager::LoadHistory(2, 3, replayed);
        EXPECT_EQ(replayed.elements.size(), 2);
        const auto credentials = Await(SaveSystem::Load<Auth>(Auth::saveName));
        ASSERT_TRUE(credentials && *credentials) << "The credentials are gone or torn";
        EXPECT_EQ((*credentials)->login, TestCloud::adultEmail);
        // An empty list passes: once the merge is confirmed, no file need be left. Any file that
        // is there must hold a whole write.
        for (const QJsonObject& unconfirmed : UnconfirmedWrites())
            EXPECT_TRUE(unconfirmed["write"].isObject()) << "An unconfirmed write is torn";
    }

    // Guards against a run in which each kill fell before play and the rounds proved little.
    EXPECT_GT(killedInPlay, 0) << "Every kill came before the child played";

    // Once more, to the main menu, which tells the day; the merge has reached the service by then.
    cloud.Reset();
    ASSERT_TRUE(StartProgram(environment));
    ASSERT_TRUE(WaitForRequest("accounts:signInWithPassword"));
    std::this_thread::sleep_for(1500ms);
    TapProgram(child);
    std::this_thread::sleep_for(800ms);
    TapProgram(play);
    EXPECT_TRUE(WaitForRequest("GET /converter/")) << "The main menu never came";
    std::this_thread::sleep_for(2s);
    QGuiApplication::primaryScreen()
        ->grabWindow(m_window.toULongLong())
        .save(TEST_FOLDER "/../../build/shots/killed-program-menu.png");
    // The merge was made once, while the services were down, so its arrival shows that the queued
    // write outlived the kills until some run sent it.
    EXPECT_EQ(cloud.Read(childPath)["kills"], 1);
    Stop();
}
