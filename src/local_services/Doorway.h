#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <thread>

namespace local {

/// Takes the connections of a listening socket, and lets in those whose request head has come whole, and
/// in time. It waits for all of them on one thread, so a peer that sends its head a byte at a time, or not
/// at all, holds no thread that a request could use, and is closed once its time is up.
class Doorway
{
public:
    /// A connection whose head is whole, and what it has sent so far: the head, perhaps more.
    using Enter = std::function<void(int connection, QByteArray received)>;

    static constexpr std::chrono::milliseconds headPatience{3000};
    static constexpr qsizetype maxHeadBytes = 64 << 10;
    /// Past that, the connection that has waited longest is closed.
    static constexpr int maxWaiting = 128;

    /// Listens on `socket`, which stays the caller's.
    Doorway(int socket, Enter enter);
    /// Closes the connections still waiting. `Enter` is not called after it.
    ~Doorway();

private:
    void Run();

    int m_socket;
    Enter m_enter;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

} // namespace local
