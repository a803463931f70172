#include "local_services/Doorway.h"

#include "local_services/WebServer.h"

#include <array>
#include <deque>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace local {

namespace {

using Moment = std::chrono::steady_clock::time_point;

struct Peer {
    int connection;
    Moment deadline;
    QByteArray head; ///< Until it is whole, with what came with its end.
    QByteArray body; ///< Room for all of it, from the end of the head.
    qint64 missing = 0;
    QByteArray refusal; ///< For one that is turned down, once its body has come.
};

/// Peers in the order of their arrival. For each kind but those whose body is on its way, whose time depends
/// on its length, it is that of their deadlines.
using Peers = std::deque<Peer>;

void CloseOldest(Peers& peers)
{
    ::close(peers.front().connection);
    peers.pop_front();
}

/// As the check has let it in: a number, or nothing.
qint64 BodyLength(const QByteArray& head)
{
    return std::max(qint64(0), Doorway::HeaderOf(head, "Content-Length").toLongLong());
}

QByteArray ReasonOf(int status)
{
    static const std::map<int, QByteArray> reasons{
        {200, "OK"},
        {302, "Found"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {408, "Request Timeout"},
        {411, "Length Required"},
        {413, "Payload Too Large"},
        {500, "Internal Server Error"},
    };
    const auto found = reasons.find(status);
    return found == reasons.end() ? "Status" : found->second;
}

} // namespace

Doorway::Doorway(int socket, qint64 maxBodyBytes, Check check, Enter enter)
    : m_socket(socket), m_maxBodyBytes(maxBodyBytes), m_check(std::move(check)), m_enter(std::move(enter))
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

QByteArray Doorway::Framed(const Reply& reply)
{
    QByteArray whole = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonOf(reply.status) +
                       "\r\nContent-Type: " + reply.contentType +
                       "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                       "\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        whole += "Location: " + reply.location + "\r\n";
    return whole + "\r\n" + reply.body;
}

QByteArray Doorway::HeaderOf(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n').sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.sliced(colon + 1).trimmed();
    }
    return {};
}

void Doorway::Run()
{
    Peers waiting;  // For their head.
    Peers filling;  // For their body.
    Peers draining; // Turned down, for the body they announced, which is dropped.
    Peers leaving;  // Answered, and turned down.
    const std::array<Peers*, 4> everyone{&waiting, &filling, &draining, &leaving};
    std::vector<pollfd> watched;
    std::array<char, 65536> chunk;

    const auto answer = [](int connection, const QByteArray& whole) {
        (void)::send(connection, whole.constData(), whole.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    };
    const auto leave = [&](int connection, Moment now) {
        ::shutdown(connection, SHUT_WR);
        leaving.push_back({connection, now + refusalLinger, {}, {}, 0});
        if (leaving.size() > maxWaiting)
            CloseOldest(leaving);
    };
    const auto enter = [&](Peer& peer) {
        m_enter(peer.connection, {std::move(peer.head), std::move(peer.body)});
    };

    for (;;) {
        watched.assign({{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}});
        std::optional<Moment> next;
        for (const Peers* peers : everyone) {
            for (const Peer& peer : *peers) {
                watched.push_back({peer.connection, POLLIN, 0});
                next = std::min(next.value_or(peer.deadline), peer.deadline);
            }
        }
        int timeout = -1;
        if (next) {
            const auto left = *next - std::chrono::steady_clock::now();
            timeout = int(std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            break;
        if (watched[1].revents != 0)
            break;
        const Moment now = std::chrono::steady_clock::now();

        // Backwards, so that the indexes of those still to see stay as they are. Those who move on to
        // another kind join it after it has been seen.
        const size_t firstFilling = 2 + waiting.size();
        const size_t firstDraining = firstFilling + filling.size();
        const size_t firstLeaving = firstDraining + draining.size();
        for (size_t index = leaving.size(); index-- > 0;) {
            if (watched[firstLeaving + index].revents == 0)
                continue;
            const ssize_t read = ::recv(leaving[index].connection, chunk.data(), chunk.size(), MSG_DONTWAIT);
            if (read > 0 || (read < 0 && (errno == EAGAIN || errno == EINTR)))
                continue;
            ::close(leaving[index].connection);
            leaving.erase(leaving.begin() + qsizetype(index));
        }
        for (size_t index = draining.size(); index-- > 0;) {
            if (watched[firstDraining + index].revents == 0)
                continue;
            Peer& peer = draining[index];
            const ssize_t read = ::recv(peer.connection, chunk.data(),
                                        size_t(std::min<qint64>(peer.missing, chunk.size())), MSG_DONTWAIT);
            if (read < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (read > 0 && (peer.missing -= read) > 0)
                continue;
            if (read > 0) {
                answer(peer.connection, peer.refusal);
                leave(peer.connection, now);
            } else {
                ::close(peer.connection);
            }
            draining.erase(draining.begin() + qsizetype(index));
        }
        for (size_t index = filling.size(); index-- > 0;) {
            if (watched[firstFilling + index].revents == 0)
                continue;
            Peer& peer = filling[index];
            // Straight into the room made for it.
            const qsizetype had = peer.body.size();
            peer.body.resize(had + peer.missing);
            const ssize_t read =
                ::recv(peer.connection, peer.body.data() + had, size_t(peer.missing), MSG_DONTWAIT);
            peer.body.resize(had + std::max(ssize_t(0), read));
            if (read < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (read > 0) {
                peer.missing -= read;
                if (peer.missing > 0)
                    continue;
                enter(peer);
            } else {
                ::close(peer.connection);
            }
            filling.erase(filling.begin() + qsizetype(index));
        }
        for (size_t index = waiting.size(); index-- > 0;) {
            if (watched[2 + index].revents == 0)
                continue;
            Peer& peer = waiting[index];
            const ssize_t read = ::recv(peer.connection, chunk.data(), chunk.size(), MSG_DONTWAIT);
            if (read < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (read > 0)
                peer.head.append(chunk.data(), read);
            const qsizetype end = read > 0 ? peer.head.indexOf("\r\n\r\n") : -1;
            if (end >= 0) {
                const QByteArray head = peer.head.left(end);
                const qint64 length = BodyLength(head);
                peer.body = peer.head.sliced(end + 4);
                peer.head.truncate(end + 4);
                peer.missing = length - peer.body.size();
                if (const auto refusal = m_check(head)) {
                    // A client may look for its answer only once it has sent its whole body, and would meet
                    // a reset connection. The app's own client, whose sign-in has ended, must read its 401 to
                    // sign in again: such a body, if the server could take it, is let come, and dropped. Any
                    // other refusal, such as one without the run's key, is answered before its body is read.
                    if (refusal->status == 401 && peer.missing > 0 && length <= m_maxBodyBytes) {
                        draining.push_back({.connection = peer.connection,
                                            .deadline = now + BodyPatience(length),
                                            .missing = peer.missing,
                                            .refusal = Framed(*refusal)});
                        if (draining.size() > maxWaiting)
                            CloseOldest(draining);
                    } else {
                        answer(peer.connection, Framed(*refusal));
                        leave(peer.connection, now);
                    }
                } else if (peer.missing <= 0) {
                    enter(peer);
                } else {
                    peer.body.reserve(length);
                    peer.deadline = now + BodyPatience(length);
                    filling.push_back(std::move(peer));
                    if (filling.size() > maxWaiting)
                        CloseOldest(filling);
                }
            } else if (read > 0 && peer.head.size() < maxHeadBytes) {
                continue;
            } else {
                ::close(peer.connection);
            }
            waiting.erase(waiting.begin() + qsizetype(index));
        }

        for (Peers* peers : {&waiting, &leaving}) {
            while (!peers->empty() && peers->front().deadline <= now)
                CloseOldest(*peers);
        }
        // A body that has not come in time is told so.
        for (Peers* peers : {&filling, &draining}) {
            for (auto peer = peers->begin(); peer != peers->end();) {
                if (peer->deadline > now) {
                    ++peer;
                    continue;
                }
                answer(peer->connection,
                       Framed(WebServer::ReplyOf(Refusal(408, "The body came too slowly"))));
                leave(peer->connection, now);
                peer = peers->erase(peer);
            }
        }

        for (;;) {
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0 && (errno == EMFILE || errno == ENFILE)) {
                // Out of files: one that has been answered, or the one that has waited longest, makes room,
                // or the next turn will.
                if (!leaving.empty())
                    CloseOldest(leaving);
                else if (!waiting.empty())
                    CloseOldest(waiting);
                else if (!draining.empty())
                    CloseOldest(draining);
                else if (!filling.empty())
                    CloseOldest(filling);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (connection < 0)
                break;
            waiting.push_back({connection, now + headPatience, {}, {}, 0});
            if (waiting.size() > maxWaiting)
                CloseOldest(waiting);
        }
    }
    for (const Peers* peers : everyone) {
        for (const Peer& peer : *peers)
            ::close(peer.connection);
    }
}

} // namespace local
