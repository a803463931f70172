#pragma once

#include "local_services/Exchange.h"
#include "local_services/Faults.h"

#include <thread>

namespace local {

class Doorway;

/// HTTP on a free port of 127.0.0.1. The handler runs on threads of the server's own, and sees only the
/// requests that carry the key and pass the screen, whose bodies are no larger than the server takes and
/// have come whole.
class WebServer
{
public:
    using Handler = std::function<Result<Reply>(Call)>;
    /// Turns a call down from its head alone, before its body comes. It runs on the thread that waits for
    /// every connection, so it must not wait itself.
    using Screen = std::function<Result<>(const Call& head)>;

    /// Of a body. An upload to the bucket holds a file as large as a deployment's rules let it be, and the
    /// file's metadata around it.
    static constexpr qint64 maxBodyBytes = 4 << 20;
    static constexpr qint64 maxFileBytes = 100 << 20;
    static constexpr qint64 maxUploadBytes = maxFileBytes + (64 << 10);

    /// Throws when there is no port to be had. `faults` may be null. Takes `preferredPort` when it is free,
    /// else any.
    WebServer(QByteArray key, std::shared_ptr<Faults> faults, int preferredPort = 0);
    /// Waits for the requests under way.
    ~WebServer();

    /// The threads that answer requests.
    static int Workers();

    QString Origin() const { return "http://127.0.0.1:" + QString::number(m_port); }
    QByteArray Key() const { return m_key; }
    void Serve(Handler handler, Screen screen = {});

    /// A refusal as its status with the error in JSON; any other error is logged, and a 500.
    static Reply ReplyOf(const Result<Reply>& outcome);
    /// The refusal of a request whose head is that, or nothing when it may come in: it carries the key, in
    /// its header or, for an address that a player opens, as a parameter of its query, and announces a body
    /// no larger than the server takes.
    static std::optional<Reply> Admission(const QByteArray& key, const QByteArray& head);
    /// The query without the key, which no service needs to see.
    static QUrlQuery WithoutKey(QUrlQuery query);
    /// The call of a request whose head is that, without its body.
    static Call CallOfHead(const QByteArray& head);

private:
    class Listener;

    QByteArray m_key;
    std::unique_ptr<Listener> m_listener;
    int m_port;
};

} // namespace local
