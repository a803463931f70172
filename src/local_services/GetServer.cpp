/*
 * Takes GET requests on a loopback socket through a Doorway, queues each connection with its
 * request head, and has two worker threads answer them. The constructor binds the socket, starts
 * the workers and opens the doorway last. The queue and the stop flag are shared under m_mutex,
 * and m_arrived wakes a worker when either changes. Serve parses the head, runs the handler and
 * sends one reply, after which the worker closes the connection.
 */
#include "local_services/GetServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace local {

namespace {

// Bounds how long one send may block on a peer that does not read: a blocked worker is half of the
// pool.
constexpr timeval patience{.tv_sec = 5, .tv_usec = 0};
constexpr int workers = 2;

void Send(int connection, const Reply& reply)
{
    const QByteArray whole = Doorway::Framed(reply);
    // A send may take fewer bytes than it is offered, so the loop goes on from there. MSG_NOSIGNAL
    // makes a closed peer an error instead of a SIGPIPE, which would end the process. An error or
    // a timeout abandons the rest.
    for (qsizetype sent = 0; sent < whole.size();) {
        const ssize_t done = ::send(connection, whole.constData() + sent, whole.size() - sent, MSG_NOSIGNAL);
        if (done <= 0)
            return;
        sent += done;
    }
}

} // namespace

GetServer::GetServer(QByteArray key, WebServer::Handler handler)
    : m_key(std::move(key)), m_handler(std::move(handler))
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 has the system pick a free one, which getsockname reads back for Origin().
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(m_socket, SOMAXCONN) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (m_socket >= 0)
            ::close(m_socket);
        throw std::runtime_error("Cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);

    for (int count = 0; count < workers; ++count) {
        m_workers.emplace_back([this] {
            // Held during the wait's checks and the pop, and released while a call is served, so
            // that the doorway and the other worker can reach the queue.
            for (std::unique_lock lock(m_mutex);;) {
                m_arrived.wait(lock, [this] { return m_isStopping || !m_queue.empty(); });
                // Waking to an empty queue means stopping. Connections that are still queued at
                // the stop are served before the workers return.
                if (m_queue.empty())
                    return;
                const auto [connection, received] = std::move(m_queue.front());
                m_queue.pop_front();
                lock.unlock();
                ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
                Serve(connection, received);
                ::close(connection);
                lock.lock();
            }
        });
    }
    // A GET has no body, and the body of any other request is not waited for.
    m_doorway = std::make_unique<Doorway>(
        m_socket, 0, [this](const QByteArray& head) { return WebServer::Admission(m_key, head); },
        [this](int connection, QList<QByteArray> received) {
            const std::scoped_lock lock(m_mutex);
            // Its head is all that a GET needs.
            m_queue.emplace_back(connection, received.first());
            m_arrived.notify_one();
        });
}

GetServer::~GetServer()
{
    // Goes first, while the mutex and the queue that its callbacks use are still there.
    m_doorway.reset();
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_arrived.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
    ::close(m_socket);
}

void GetServer::Serve(int connection, const QByteArray& received) const
{
    const QByteArray head = received.left(received.indexOf("\r\n\r\n"));
    const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
    // "GET /v1/video?cli=yt-dlp HTTP/1.1" splits into three parts; an unescaped space in the
    // target makes four and is refused.
    if (line.size() != 3 || !line[2].startsWith("HTTP/1."))
        return Send(connection, WebServer::ReplyOf(Refusal(400, "Not an HTTP request")));

    if (line[0] != "GET")
        return Send(connection, WebServer::ReplyOf(Refusal(405, "Only GET")));

    // Everything after the first "?" is the query.
    const Call call = WebServer::CallOfHead(head);
    // An exception that left the worker's thread function would end the process, so it becomes an
    // error reply here.
    const auto reply = [&]() -> Result<Reply> {
        try {
            return m_handler(call);
        } catch (const std::exception& exception) {
            return Error{QString::fromUtf8(exception.what())};
        }
    }();
    Send(connection, WebServer::ReplyOf(reply));
}

} // namespace local
