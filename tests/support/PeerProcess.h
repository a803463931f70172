#pragma once

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

/// A server that a test runs beside itself. It reports in lines on its output, keeps its files in the
/// temporary folder that it is given, and ends when its input closes.
class PeerProcess
{
public:
    PeerProcess(const QString& program, const QStringList& arguments = {})
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", m_folder.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
    }

    ~PeerProcess() { Finish(); }

    /// Empty when none comes in time.
    QByteArray NextLine(int seconds)
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(seconds * 1000)) {
        }
        return m_process.readLine().trimmed();
    }

    /// Gives its exit status.
    int Finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
        return m_process.exitCode();
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};
