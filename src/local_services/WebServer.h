#pragma once

#include "local_services/Exchange.h"
#include "local_services/Faults.h"

#include <thread>

namespace local {

/// HTTP on a free port of 127.0.0.1. The handler runs on threads of the server's own.
class WebServer
{
public:
    using Handler = std::function<Result<Reply>(Call)>;

    /// Throws when there is no port to be had. `faults` may be null. Takes `preferredPort` when it is free,
    /// else any.
    explicit WebServer(std::shared_ptr<Faults> faults, int preferredPort = 0);
    /// Waits for the requests under way.
    ~WebServer();

    QString Origin() const { return "http://127.0.0.1:" + QString::number(m_port); }
    void Serve(Handler handler);

    /// A refusal as its status with the error in JSON; any other error is logged, and a 500.
    static Reply ReplyOf(const Result<Reply>& outcome);

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    int m_port;
    std::thread m_thread;
};

} // namespace local
