#include "local_services/Doorway.h"

#include <array>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace local {

namespace {

using Moment = std::chrono::steady_clock::time_point;

struct Waiting {
    int connection;
    Moment deadline;
    QByteArray received;
};

} // namespace

Doorway::Doorway(int socket, Enter enter) : m_socket(socket), m_enter(std::move(enter))
{
    // Accepting goes on until there is nothing left to accept, which a blocking socket would not say.
    if (::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot wait for connections");
    m_thread = std::thread([this] { Run(); });
}

Doorway::~Doorway()
{
    const char stop = 0;
    (void)!::write(m_wake[1], &stop, 1);
    m_thread.join();
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void Doorway::Run()
{
    std::deque<Waiting> waiting; // In the order of their arrival, which is that of their deadlines.
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign({{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}});
        for (const Waiting& peer : waiting)
            watched.push_back({peer.connection, POLLIN, 0});
        int timeout = -1;
        if (!waiting.empty()) {
            const auto left = waiting.front().deadline - std::chrono::steady_clock::now();
            timeout = int(std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            break;
        if (watched[1].revents != 0)
            break;

        // Backwards, so that the indexes of those still to see stay as they are.
        for (size_t index = waiting.size(); index-- > 0;) {
            if (watched[index + 2].revents == 0)
                continue;
            Waiting& peer = waiting[index];
            std::array<char, 4096> chunk;
            const ssize_t read = ::recv(peer.connection, chunk.data(), chunk.size(), MSG_DONTWAIT);
            if (read < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (read > 0)
                peer.received.append(chunk.data(), read);
            const bool isWhole = read > 0 && peer.received.contains("\r\n\r\n");
            if (isWhole)
                m_enter(peer.connection, std::move(peer.received));
            else if (read > 0 && peer.received.size() < maxHeadBytes)
                continue;
            else
                ::close(peer.connection);
            waiting.erase(waiting.begin() + qsizetype(index));
        }

        const Moment now = std::chrono::steady_clock::now();
        while (!waiting.empty() && waiting.front().deadline <= now) {
            ::close(waiting.front().connection);
            waiting.pop_front();
        }

        for (;;) {
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0 && (errno == EMFILE || errno == ENFILE)) {
                // Out of files: the one that has waited longest makes room, or the next turn will.
                if (!waiting.empty()) {
                    ::close(waiting.front().connection);
                    waiting.pop_front();
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            if (connection < 0)
                break;
            waiting.push_back({connection, now + headPatience, {}});
            if (waiting.size() > maxWaiting) {
                ::close(waiting.front().connection);
                waiting.pop_front();
            }
        }
    }
    for (const Waiting& peer : waiting)
        ::close(peer.connection);
}

} // namespace local
