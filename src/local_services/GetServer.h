#pragma once

#include "local_services/Doorway.h"
#include "local_services/WebServer.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace local {

/// HTTP GET on a free port of 127.0.0.1, for a peer whose targets `WebServer`'s library turns down: it
/// refuses a query that holds a "?", which the unescaped link of a video resolution request brings. Like
/// `WebServer`, it answers only a request that carries the key. Every answer closes its connection.
class GetServer
{
public:
    /// Throws when there is no port to be had.
    GetServer(QByteArray key, WebServer::Handler handler);
    /// Waits for the calls under way.
    ~GetServer();

    QString Origin() const { return "http://127.0.0.1:" + QString::number(m_port); }

private:
    void Serve(int connection, const QByteArray& received) const;

    QByteArray m_key;
    WebServer::Handler m_handler;
    int m_socket = -1;
    int m_port = 0;
    std::unique_ptr<Doorway> m_doorway;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::pair<int, QByteArray>> m_queue;
    bool m_isStopping = false;
};

} // namespace local
