/*
 * Checks what depends on the device: settings on disk, numbers written by culture, and the key
 * store. The key store is tried without a secret service and then, in a second process with its
 * own session bus, with a real one.
 */
#include "platform/Culture.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/PlatformTest.h"

namespace {

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, SettingsReachTheDiskWithoutAnOrderlyEnd)
{
    Settings::Get().SetInt("count", 3);
    Settings::Get().SetFloat("volume", 0.25);
    Settings::Get().SetString("name", "נועה");
    Settings::Get().SetInt("gone", 1);
    Settings::Get().DeleteKey("gone");
    Pump();

    // A second object reads the disk while the first still lives, so the values cannot owe their
    // being there to a destructor.
    const Settings afterKill;
    EXPECT_EQ(afterKill.GetInt("count"), 3);
    EXPECT_EQ(afterKill.GetFloat("volume"), 0.25);
    EXPECT_EQ(afterKill.GetString("name"), "נועה");
    EXPECT_FALSE(afterKill.HasKey("gone"));
}

TEST_F(DeviceTest, DamagedSettingsGiveTheDefaults)
{
    // The text breaks off inside a key. Although the count of 3 is still legible, the caller's
    // default of 7 must win.
    ASSERT_TRUE(Files::Write(platform->folders().data + "/settings.json", R"({"count": 3, "na)"));
    Restart();
    EXPECT_EQ(Settings::Get().GetInt("count", 7), 7);
    EXPECT_TRUE(log.Has("damaged"));
}

TEST_F(DeviceTest, NumbersFollowTheCultureAndHalvesGoToEven)
{
    EXPECT_EQ(Culture::FormatNumber(12345.5F), "12345.5");
    EXPECT_EQ(Culture::FormatNumber(33.33F), "33.33");
    Culture::Set("fr-FR");
    // 0.125, 0.375 and 2.5 are exact in binary, so they are true halves: 0.12 and 2 round down to
    // the even digit, 0.38 rounds up to it.
    EXPECT_EQ(Culture::FormatFixed(0.125, 2), "0,12");
    EXPECT_EQ(Culture::FormatFixed(0.375, 2), "0,38");
    EXPECT_EQ(Culture::FormatFixed(2.5, 0), "2");
}

TEST_F(DeviceTest, WithoutASecretServiceTheKeyStoreFails)
{
    SystemKeyStore store;
    EXPECT_FALSE(Await(store.Write("name", "secret")));
}

// Run by the next test, inside a session that has a secret service.
TEST_F(DeviceTest, DISABLED_KeepsASecret)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv("KEYRING_BUS"));
    SystemKeyStore store;
    // The length is given because the leading zero byte would otherwise end the string at once.
    const QByteArray secret("\0\xff key", 6);
    // A name never written reads as an empty value and not as an error, which would give "failed"
    // here.
    EXPECT_EQ(Await(store.Read("name")).value_or("failed"), "");
    ASSERT_TRUE(Await(store.Write("name", secret)));
    EXPECT_EQ(Await(store.Read("name")).value_or({}), secret);
}

TEST_F(DeviceTest, TheKeyStoreWorksWithARealSecretService)
{
    // The argument after the script becomes $0, so the shell runs this same program again with
    // just the disabled test. That run is the last command, so its exit code decides the result.
    const QString script = R"(printf pass | gnome-keyring-daemon --unlock --components=secrets >/dev/null
        KEYRING_BUS=$DBUS_SESSION_BUS_ADDRESS "$0" --gtest_also_run_disabled_tests --gtest_filter='*KeepsASecret')";
    EXPECT_EQ(QProcess::execute("dbus-run-session", {"--", "sh", "-c", script, qApp->applicationFilePath()}),
              0);
}

} // namespace
