#pragma once

#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

/// A real PulseAudio server, with a loudspeaker named "null" and a microphone that hears a steady tone.
/// Make it before anything plays or records.
class SoundServer
{
public:
    static constexpr int pitch = 441;

    /// Qt looks for a sound server once per process, so a test that shares its process must skip.
    static bool CanServeThisProcess() { return testing::UnitTest::GetInstance()->test_to_run_count() == 1; }

    explicit SoundServer(const QString& socket)
    {
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        m_process.start("pulseaudio",
                        {"-n", "--exit-idle-time=30", "--use-pid-file=no", "-L", "module-null-sink", "-L",
                         QString("module-sine-source frequency=%1").arg(pitch), "-L",
                         "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        if (!QTest::qWaitFor([&] { return QFile::exists(socket); }, 30'000))
            throw std::runtime_error("PulseAudio did not start");
    }

    ~SoundServer()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};
