#include "local_services/GetServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace local {

namespace {

constexpr qsizetype maxHeadBytes = 64 << 10;
constexpr timeval patience{.tv_sec = 5, .tv_usec = 0};

QByteArray ReasonOf(int status)
{
    static const std::map<int, QByteArray> reasons{{200, "OK"},
                                                   {302, "Found"},
                                                   {400, "Bad Request"},
                                                   {401, "Unauthorized"},
                                                   {404, "Not Found"},
                                                   {405, "Method Not Allowed"},
                                                   {500, "Internal Server Error"}};
    const auto found = reasons.find(status);
    return found == reasons.end() ? "Status" : found->second;
}

/// The head of the request, without its final blank line, or empty when the peer sends none.
QByteArray ReadHead(int connection)
{
    QByteArray head;
    std::array<char, 4096> chunk;
    while (!head.contains("\r\n\r\n") && head.size() < maxHeadBytes) {
        const ssize_t read = ::recv(connection, chunk.data(), chunk.size(), 0);
        if (read <= 0)
            return {};
        head.append(chunk.data(), read);
    }
    return head.left(head.indexOf("\r\n\r\n"));
}

void Send(int connection, const Reply& reply)
{
    QByteArray whole = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonOf(reply.status) +
                       "\r\nContent-Type: " + reply.contentType +
                       "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                       "\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        whole += "Location: " + reply.location + "\r\n";
    whole += "\r\n" + reply.body;
    for (qsizetype sent = 0; sent < whole.size();) {
        const ssize_t done = ::send(connection, whole.constData() + sent, whole.size() - sent, MSG_NOSIGNAL);
        if (done <= 0)
            return;
        sent += done;
    }
}

} // namespace

GetServer::GetServer(WebServer::Handler handler) : m_handler(std::move(handler))
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    m_thread = std::thread([this] { Listen(); });
}

GetServer::~GetServer()
{
    // Wakes the accept up, which then fails.
    ::shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    ::close(m_socket);
}

void GetServer::Listen() const
{
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        Serve(connection);
        ::close(connection);
    }
}

void GetServer::Serve(int connection) const
{
    const QByteArray head = ReadHead(connection);
    const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
    if (line.size() != 3 || !line[2].startsWith("HTTP/1."))
        return Send(connection, WebServer::ReplyOf(Refusal(400, "Not an HTTP request")));
    if (line[0] != "GET")
        return Send(connection, WebServer::ReplyOf(Refusal(405, "Only GET")));

    // Everything after the first "?" is the query.
    const QString target = QString::fromUtf8(line[1]);
    const Call call{"GET",
                    QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8()),
                    QUrlQuery(target.section('?', 1)),
                    {},
                    {},
                    {}};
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
