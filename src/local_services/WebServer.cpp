#include "local_services/WebServer.h"

#include "local_services/Log.h"

#include <httplib.h>

namespace local {

namespace {

constexpr size_t maxBodyBytes = 200 << 20;
constexpr qsizetype recordedBodyBytes = 1 << 16;

Call CallOf(const httplib::Request& request, QByteArray body)
{
    const QString target = QString::fromStdString(request.target);
    const QString authorization = QString::fromStdString(request.get_header_value("Authorization"));
    return {QByteArray::fromStdString(request.method),
            QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8()),
            QUrlQuery(target.section('?', 1)),
            QByteArray::fromStdString(request.get_header_value("Content-Type")),
            authorization.section(' ', 1).toUtf8(),
            std::move(body)};
}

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

class WebServer::Listener : public httplib::Server
{
public:
    explicit Listener(std::shared_ptr<Faults> faults) : m_faults(std::move(faults))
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
        set_payload_max_length(maxBodyBytes);

        Get(".*", [this](const auto& request, auto& response) { Answer(CallOf(request, {}), response); });
        // Read here, because the library turns down a form of more than 8 KB.
        const HandlerWithContentReader withBody = [this](const auto& request, auto& response,
                                                         const auto& read) {
            QByteArray body;
            if (request.is_multipart_form_data())
                response.status = 415;
            else if (read([&](const char* data, size_t size) {
                         return body.append(data, qsizetype(size)), true;
                     }))
                Answer(CallOf(request, body), response);
        };
        Post(".*", withBody);
        Put(".*", withBody);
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

    /// The library closes only a socket that it has served on.
    void CloseUnused() { ::close(svr_sock_.exchange(INVALID_SOCKET)); }

    WebServer::Handler handler;

private:
    void Answer(const Call& call, httplib::Response& response) const
    {
        const int fault =
            m_faults ? m_faults->Meet(call.method + ' ' + call.path + ' ' + call.body.left(recordedBodyBytes))
                     : 0;
        const bool isCarriedOut = fault == 0 || fault == Faults::dropAnswer;
        const Reply reply = ReplyOf(isCarriedOut ? Handle(call) : Refusal(fault, "A simulated failure"));
        if (fault < 0) {
            response.set_content_provider(1, "text/plain", [](auto&&...) { return false; });
            return;
        }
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

    std::shared_ptr<Faults> m_faults;
};

WebServer::WebServer(std::shared_ptr<Faults> faults, int preferredPort)
    : m_listener(std::make_unique<Listener>(std::move(faults))), m_port(m_listener->Open(preferredPort))
{
}

WebServer::~WebServer()
{
    if (!m_thread.joinable()) {
        m_listener->CloseUnused();
        return;
    }
    m_listener->stop();
    m_thread.join();
}

void WebServer::Serve(Handler handler)
{
    m_listener->handler = std::move(handler);
    m_thread = std::thread([this] { m_listener->listen_after_bind(); });
    while (!m_listener->is_running())
        std::this_thread::yield();
}

} // namespace local
