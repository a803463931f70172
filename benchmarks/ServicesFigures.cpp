/*
 * Runs the local services inside the bench and loads them through plain loopback sockets, so that
 * each request can be sent whole, in part or slowly. One figure sends large uploads without a
 * sign-in and reads the rise of the process's own memory peak; the other times a plain request
 * while other bodies trickle in. As client and server share the process, the memory of the sending
 * side counts too and is kept small.
 */
#include "Figure.h"
#include "local_services/LocalServices.h"
#include "platform/ServiceKey.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// The local services on a folder of their own, for as long as it lives.
struct Services {
    Services()
    {
        auto started = LocalServices::Start({.folder = folder.path(), .isThrowAway = true});
        if (!started)
            qFatal("%s", qPrintable(started.error().message));
        services = *started;
    }

    // Takes the method and path and ends with the blank line that closes a request's head. A
    // length of 0 leaves Content-Length out.
    QByteArray Head(const QByteArray& request, qint64 length = 0) const
    {
        return request + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + ServiceKey::header + ": " + services->Key() +
               "\r\nContent-Type: application/octet-stream\r\n" +
               (length > 0 ? "Content-Length: " + QByteArray::number(length) + "\r\n" : "") + "\r\n";
    }

    /// A connection of its own, or -1.
    int Connect() const
    {
        const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(quint16(QUrl(services->Origin()).port())),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)},
                                  .sin_zero = {}};
        if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return connection;
        ::close(connection);
        return -1;
    }

    // Declared before the services, so that it is destroyed after this hold on them is released.
    QTemporaryDir folder;
    std::shared_ptr<LocalServices> services;
};

/// What the answer on a connection begins with, within the time given.
QByteArray StatusLine(int connection, std::chrono::milliseconds patience)
{
    // Twelve bytes are just enough for "HTTP/1.1 401". A timeout, an error and a connection closed
    // without an answer all give an empty result.
    pollfd wanted{connection, POLLIN, 0};
    std::array<char, 64> heard{};
    if (::poll(&wanted, 1, int(patience.count())) <= 0)
        return {};
    const ssize_t read = ::recv(connection, heard.data(), heard.size(), 0);
    return read > 0 ? QByteArray(heard.data(), read).left(12) : QByteArray();
}

bool SendAll(int connection, const char* data, qint64 size)
{
    for (qint64 sent = 0; sent < size;) {
        // The kernel may take only part, so the loop goes on from what was sent. MSG_NOSIGNAL
        // turns a connection closed by the peer into an error, where SIGPIPE would end the bench.
        const ssize_t done = ::send(connection, data + sent, size_t(size - sent), MSG_NOSIGNAL);
        if (done <= 0)
            return false;
        sent += done;
    }
    return true;
}

/// So that "VmHWM" tells the most held from now on.
void ResetPeak()
{
    // Free heap goes back first; left in the baseline, it would hide a later rise that reuses it.
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    // Writing 5 makes the kernel lower the peak to what is resident now.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("Cannot reset this process's peak of resident memory");
}

/// The share of `count` uploads of 99 MiB, sent at once with the key but without a sign-in, that the process
/// held in memory at its peak before they were all turned down.
double RefusedUploadsHeld(int count)
{
    constexpr qint64 size = qint64(99) << 20;
    const Services services;
    // One chunk serves all the threads and is filled before the peak is reset, so it belongs to
    // the baseline.
    const QByteArray chunk(1 << 20, 'x');
    const QByteArray head = services.Head("POST /storage/v0/b/pavira-local/o?name=Videos%2Fa%2Fvideo", size);
    ResetPeak();
    const double before = ProcessBytes("VmHWM");
    std::atomic<int> refused = 0;
    std::vector<std::thread> uploads;
    for (int upload = 0; upload < count; ++upload) {
        uploads.emplace_back([&] {
            const int connection = services.Connect();
            bool sent = SendAll(connection, head.constData(), head.size());
            // Stops at the first failed send, as the server may hang up before the body ends. The
            // answer is read all the same.
            for (qint64 done = 0; sent && done < size; done += chunk.size())
                sent = SendAll(connection, chunk.constData(), std::min<qint64>(chunk.size(), size - done));
            if (StatusLine(connection, 10s).startsWith("HTTP/1.1 401"))
                ++refused;
            ::close(connection);
        });
    }
    for (std::thread& upload : uploads)
        upload.join();
    // For 16 uploads that is a share of 1661 MB, so the limit of 0.05 allows a rise of about 83
    // MB.
    const double held = (ProcessBytes("VmHWM") - before) / double(size * count);
    qInfo("refused-uploads: %d uploads of 99 MiB, %d refused; the peak of resident memory rose by %.0f MB",
          count, int(refused), held * double(size * count) / 1e6);
    return held;
}

/// The seconds that a plain request waits for its answer while `count` requests send their bodies a byte
/// every two seconds, over ten, which is as long as it is given.
double WaitWhileBodiesTrickle(int count)
{
    const Services services;
    std::vector<int> trickling;
    for (int peer = 0; peer < count; ++peer) {
        trickling.push_back(services.Connect());
        // Promises 1000 bytes, which at one every two seconds would take over half an hour: the
        // bodies are still unfinished when the plain request is measured.
        const QByteArray head = services.Head("POST /api/contact", 1000);
        SendAll(trickling.back(), head.constData(), head.size());
    }
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        while (!done) {
            for (const int connection : trickling)
                SendAll(connection, "x", 1);
            // Sleeps the two seconds in tenths, so that the thread notices the end within about
            // 0.1 s.
            for (int tenth = 0; tenth < 20 && !done; ++tenth)
                std::this_thread::sleep_for(100ms);
        }
    });
    // Gives the heads and the first bytes time to arrive before the clock starts.
    std::this_thread::sleep_for(500ms);

    const auto start = std::chrono::steady_clock::now();
    const int connection = services.Connect();
    const QByteArray request = services.Head("GET /converter/?cfg=json");
    SendAll(connection, request.constData(), request.size());
    const QByteArray answer = StatusLine(connection, 10s);
    // No answer counts as the full ten seconds, which makes the figure 1. The limit of 0.05 stands
    // for half a second.
    const double waited =
        answer.isEmpty() ? 10
                         : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(connection);
    // The flag must come before the join, which would otherwise wait forever, and the join before
    // the closing, since the thread still writes to these descriptors.
    done = true;
    trickle.join();
    for (const int peer : trickling)
        ::close(peer);
    qInfo("trickle: with %d bodies trickling, a plain request %s after %.3f s", count,
          answer.isEmpty() ? "had no answer" : qPrintable("had its answer, " + answer.mid(9, 3) + ','),
          waited);
    return waited / 10;
}

const Figure refusedUploads("refused-uploads", 0.05, [] {
    // The result of this smaller round is dropped. What the process takes up once and keeps is
    // then in the baseline of the round that counts.
    RefusedUploadsHeld(4);
    return RefusedUploadsHeld(16);
});

const Figure trickle("trickle", 0.05, [] { return WaitWhileBodiesTrickle(16); });

} // namespace
