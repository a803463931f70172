#pragma once

#include "local_services/WebServer.h"

namespace local {

/// HTTP GET on a free port of 127.0.0.1, one call at a time, for a peer whose targets `WebServer`'s library
/// turns down: it refuses a query that holds a "?", which the unescaped link of a video resolution request
/// brings. Every answer closes its connection.
class GetServer
{
public:
    /// Throws when there is no port to be had.
    explicit GetServer(WebServer::Handler handler);
    /// Waits for the call under way.
    ~GetServer();

    QString Origin() const { return "http://127.0.0.1:" + QString::number(m_port); }

private:
    void Listen() const;
    void Serve(int connection) const;

    WebServer::Handler m_handler;
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace local
