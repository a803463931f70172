#pragma once

#include <QString>

#include <httplib.h>

#include <thread>

/// A web server on 127.0.0.1 whose answers the test scripts. Its handlers run on threads of its own.
class TestServer : public httplib::Server
{
public:
    TestServer() : m_port(bind_to_any_port("127.0.0.1"))
    {
        set_keep_alive_max_count(1);
        m_thread = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    ~TestServer() override
    {
        stop();
        m_thread.join();
    }

    QString Url(const QString& path = {}) const
    {
        return "http://127.0.0.1:" + QString::number(m_port) + path;
    }

private:
    int m_port;
    std::thread m_thread;
};
