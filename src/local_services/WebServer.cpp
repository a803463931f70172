#include "local_services/WebServer.h"

#include "local_services/Doorway.h"
#include "local_services/Log.h"
#include "platform/ServiceKey.h"

#include <httplib.h>
#include <sodium.h>

namespace local {

namespace {

constexpr qsizetype recordedBodyBytes = 1 << 16;

Call CallOf(const httplib::Request& request, QByteArray body)
{
    const QString target = QString::fromStdString(request.target);
    const QString authorization = QString::fromStdString(request.get_header_value("Authorization"));
    return {QByteArray::fromStdString(request.method),
            QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8()),
            WebServer::WithoutKey(QUrlQuery(target.section('?', 1))),
            QByteArray::fromStdString(request.get_header_value("Content-Type")),
            authorization.section(' ', 1).toUtf8(),
            std::move(body)};
}

/// Whether a request carries the key, in its header or, for an address that a player opens, as a parameter
/// of its query.
bool CarriesKey(const QByteArray& key, const QByteArray& header, const QUrlQuery& query)
{
    const auto matches = [&](const QByteArray& given) {
        return given.size() == key.size() && !key.isEmpty() &&
               sodium_memcmp(given.constData(), key.constData(), size_t(key.size())) == 0;
    };
    return matches(header) ||
           matches(query.queryItemValue(ServiceKey::parameter, QUrl::FullyDecoded).toLatin1());
}

/// The library's stream of a connection, after what the doorway has read of it already: the whole request.
/// Each piece goes once it has been read, so that a large body is not held twice for long.
class ReadStream : public httplib::Stream
{
public:
    /// The stream of the request that this thread answers, if any.
    static inline thread_local ReadStream* current = nullptr;

    ReadStream(int connection, QList<QByteArray> received, time_t readSeconds, time_t writeSeconds)
        : m_socket(connection, readSeconds, 0, writeSeconds, 0), m_received(std::move(received))
    {
    }

    bool is_readable() const override { return !m_received.isEmpty() || m_socket.is_readable(); }
    bool is_writable() const override { return m_socket.is_writable(); }
    ssize_t read(char* data, size_t size) override
    {
        if (m_received.isEmpty())
            return m_socket.read(data, size);
        const QByteArray& piece = m_received.first();
        const qsizetype taken = std::min(qsizetype(size), piece.size() - m_offset);
        std::memcpy(data, piece.constData() + m_offset, size_t(taken));
        m_offset += taken;
        if (m_offset == piece.size()) {
            m_received.removeFirst();
            m_offset = 0;
        }
        return taken;
    }
    ssize_t write(const char* data, size_t size) override { return m_socket.write(data, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        m_socket.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        m_socket.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return m_socket.socket(); }

    /// The body that the doorway read, handed over rather than copied, once the library has read all that
    /// came before it; else empty.
    QByteArray TakeBody(qsizetype length)
    {
        if (m_offset != 0 || m_received.size() != 1 || m_received.first().size() < length)
            return {};
        QByteArray body = m_received.takeFirst();
        body.truncate(length);
        return body;
    }

private:
    httplib::detail::SocketStream m_socket;
    QList<QByteArray> m_received;
    qsizetype m_offset = 0; ///< In the first piece.
};

} // namespace

Reply WebServer::ReplyOf(const Result<Reply>& outcome)
{
    if (outcome)
        return *outcome;
    const Error& error = outcome.error();
    if (error.status == 0)
        qCWarning(logLocalServices) << error;
    const int status = error.status == 0 ? 500 : error.status;
    return Reply::Json({{"error", QJsonObject{{"code", status}, {"message", error.message}}}}, status);
}

std::optional<Reply> WebServer::Admission(const QByteArray& key, const QByteArray& head)
{
    const QByteArray target = head.left(head.indexOf("\r\n")).split(' ').value(1);
    if (!CarriesKey(key, Doorway::HeaderOf(head, ServiceKey::header),
                    QUrlQuery(QString::fromUtf8(target).section('?', 1))))
        return ReplyOf(Refusal(403, "Only the app may use its services"));
    if (!Doorway::HeaderOf(head, "Transfer-Encoding").isEmpty())
        return ReplyOf(Refusal(411, "A body comes with its length"));
    const qint64 limit = target.startsWith("/storage/") ? maxUploadBytes : maxBodyBytes;
    if (const QByteArray length = Doorway::HeaderOf(head, "Content-Length"); !length.isEmpty()) {
        bool isNumber = false;
        if (const qint64 bytes = length.toLongLong(&isNumber); !isNumber || bytes < 0 || bytes > limit)
            return ReplyOf(Refusal(413, QString("A body takes at most %1 MiB here").arg(limit >> 20)));
    }
    return std::nullopt;
}

QUrlQuery WebServer::WithoutKey(QUrlQuery query)
{
    query.removeAllQueryItems(ServiceKey::parameter);
    return query;
}

int WebServer::Workers()
{
    return int(CPPHTTPLIB_THREAD_POOL_COUNT);
}

Call WebServer::CallOfHead(const QByteArray& head)
{
    const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = QString::fromUtf8(line.value(1));
    return {line.value(0),
            QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8()),
            WithoutKey(QUrlQuery(target.section('?', 1))),
            Doorway::HeaderOf(head, "Content-Type"),
            QString::fromLatin1(Doorway::HeaderOf(head, "Authorization")).section(' ', 1).toLatin1(),
            {}};
}

class WebServer::Listener : public httplib::Server
{
public:
    Listener(QByteArray key, std::shared_ptr<Faults> faults)
        : m_key(std::move(key)), m_faults(std::move(faults))
    {
        // The library's own options would let another program share the port. This one only lets the port
        // of the last run be taken again while its closed connections linger.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        // An idle connection would hold a thread, and delay the end of the app.
        set_keep_alive_max_count(1);
        // `Admission` has turned down a larger body before it came.
        set_payload_max_length(maxUploadBytes);

        Get(".*", [this](const auto& request, auto& response) { Answer(CallOf(request, {}), response); });
        // Read here, because the library turns down a form of more than 8 KB.
        const HandlerWithContentReader withBody = [this](const auto& request, auto& response,
                                                         const auto& read) {
            if (request.is_multipart_form_data()) {
                response.status = 415;
                return;
            }
            // The doorway has let in no more than the server takes, and has read all of it: a large upload is
            // held once.
            const auto length = qsizetype(request.template get_header_value<uint64_t>("Content-Length"));
            QByteArray body = ReadStream::current ? ReadStream::current->TakeBody(length) : QByteArray();
            if (body.size() != length)
                body.reserve(length);
            if (body.size() == length ||
                read([&](const char* data, size_t size) { return body.append(data, qsizetype(size)), true; }))
                Answer(CallOf(request, std::move(body)), response);
            else
                response.status = 400;
        };
        Post(".*", withBody);
        Put(".*", withBody);
    }

    ~Listener() override
    {
        m_doorway.reset();
        if (m_pool)
            m_pool->shutdown();
        ::close(svr_sock_.exchange(INVALID_SOCKET));
    }

    int Open(int preferredPort)
    {
        const int port = preferredPort > 0 && bind_to_port("127.0.0.1", preferredPort)
                             ? preferredPort
                             : bind_to_any_port("127.0.0.1");
        // With the library's queue of five, a burst of requests would wait a second for its turn.
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error("Cannot listen on 127.0.0.1");
        return port;
    }

    /// The doorway waits for each request, and only once it has come whole does a worker take it.
    void Start()
    {
        m_pool = std::make_unique<httplib::ThreadPool>(Workers());
        m_doorway = std::make_unique<Doorway>(
            svr_sock_, maxUploadBytes,
            [this](const QByteArray& head) -> std::optional<Reply> {
                if (auto refusal = Admission(m_key, head))
                    return refusal;
                if (const auto screened = screen ? screen(CallOfHead(head)) : Result<>(); !screened)
                    return ReplyOf(screened.error());
                return std::nullopt;
            },
            [this](int connection, QList<QByteArray> received) {
                m_pool->enqueue([this, connection, received = std::move(received)]() mutable {
                    Take(connection, std::move(received));
                });
            });
    }

    WebServer::Handler handler;
    WebServer::Screen screen;

private:
    void Take(int connection, QList<QByteArray> received)
    {
        {
            ReadStream stream(connection, std::move(received), read_timeout_sec_, write_timeout_sec_);
            bool isClosed = false;
            ReadStream::current = &stream;
            process_request(stream, true, isClosed, nullptr);
            ReadStream::current = nullptr;
        }
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
    }

    void Answer(const Call& call, httplib::Response& response) const
    {
        const int fault =
            m_faults ? m_faults->Meet(call.method + ' ' + call.path + ' ' + call.body.left(recordedBodyBytes))
                     : 0;
        if (fault == Faults::errorRow) {
            const QJsonObject failure{{"code", 4}, {"message", "A simulated failure"}};
            Write(Reply::JsonArray({QJsonObject{{"error", failure}}}), response);
            return;
        }
        const bool isCarriedOut = fault == 0 || fault == Faults::dropAnswer;
        const Reply reply = ReplyOf(isCarriedOut ? Handle(call) : Refusal(fault, "A simulated failure"));
        if (fault < 0) {
            response.set_content_provider(1, "text/plain", [](auto&&...) { return false; });
            return;
        }
        Write(reply, response);
    }

    static void Write(const Reply& reply, httplib::Response& response)
    {
        // Left to itself the library chooses between 200 and, for a range, 206.
        if (reply.status != 200)
            response.status = reply.status;
        if (!reply.location.isEmpty())
            response.set_header("Location", reply.location.toStdString());
        response.set_content(reply.body.constData(), reply.body.size(), reply.contentType.constData());
    }

    Result<Reply> Handle(const Call& call) const
    try {
        return handler(call);
    } catch (const std::exception& exception) {
        return Error{QString::fromUtf8(exception.what())};
    }

    QByteArray m_key;
    std::shared_ptr<Faults> m_faults;
    std::unique_ptr<httplib::ThreadPool> m_pool;
    std::unique_ptr<Doorway> m_doorway;
};

WebServer::WebServer(QByteArray key, std::shared_ptr<Faults> faults, int preferredPort)
    : m_key(std::move(key)), m_listener(std::make_unique<Listener>(m_key, std::move(faults))),
      m_port(m_listener->Open(preferredPort))
{
}

WebServer::~WebServer() = default;

void WebServer::Serve(Handler handler, Screen screen)
{
    m_listener->handler = std::move(handler);
    m_listener->screen = std::move(screen);
    m_listener->Start();
}

} // namespace local
