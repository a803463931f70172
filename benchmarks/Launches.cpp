#include "Launches.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

constexpr int turns = 5;
constexpr int patienceMs = 60'000;

double ResidentBytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read the status of process %lld", pid);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    qFatal("Process %lld tells no resident memory", pid);
}

/// Starts the program in the bench's own display, with the same settings as the bench, and ends it once
/// it has written `line`. The memory is read at that moment, before the program can go on.
Launch LaunchOnce(const QString& program, const QByteArray& line)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QElapsedTimer wall;
    wall.start();
    process.start(program, {});
    std::optional<Launch> launch;
    while (!launch && wall.elapsed() < patienceMs && process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(100))
            continue;
        output += process.readAll();
        if (output.contains(line))
            launch = Launch{.seconds = double(wall.nsecsElapsed()) / 1e9,
                            .residentBytes = ResidentBytes(process.processId())};
    }
    process.kill();
    process.waitForFinished();
    if (!launch)
        qFatal("%s never wrote \"%s\":\n%s", qUtf8Printable(program), line.constData(), output.constData());
    return *launch;
}

/// Drops the programs' own files from the page cache, so that the first launch reads them from the disk as
/// after an install. A file that the build has just written in one piece lies there in large blocks, and a
/// program that maps it takes in a whole block wherever it touches it: the resource pack would count 4 MB
/// more right after a build than at any later launch.
void ReadAgainFromDisk(const QStringList& files)
{
    for (const QString& file : files) {
        const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            qFatal("Cannot open %s", qUtf8Printable(file));
        // Pages not yet written back would stay.
        ::fdatasync(descriptor);
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }
}

void KeepBest(Launch& best, const Launch& launch)
{
    best.seconds = std::min(best.seconds, launch.seconds);
    best.residentBytes = std::min(best.residentBytes, launch.residentBytes);
}

constexpr double never = std::numeric_limits<double>::infinity();

} // namespace

const Launches& Launches::Get()
{
    static const Launches launches = [] {
        // The app keeps its data under the bench's folders; the first launch makes them, the others find
        // them as a child's device would. Turns alternate between the two programs, so that a machine
        // that slows down in the meantime slows both.
        const QString folder = QCoreApplication::applicationDirPath();
        ReadAgainFromDisk({folder + "/pavira", folder + "/pavira.rcc", folder + "/empty_window"});
        Launches measured{.app = {never, never}, .emptyWindow = {never, never}};
        for (int turn = 0; turn < turns; ++turn) {
            KeepBest(measured.app, LaunchOnce(folder + "/pavira", "Ready for input"));
            KeepBest(measured.emptyWindow, LaunchOnce(folder + "/empty_window", "First frame"));
        }
        fprintf(stderr, "launch: the app in %.2f s with %.0f MB, the empty window in %.2f s with %.0f MB\n",
                measured.app.seconds, measured.app.residentBytes / 1e6, measured.emptyWindow.seconds,
                measured.emptyWindow.residentBytes / 1e6);
        return measured;
    }();
    return launches;
}
