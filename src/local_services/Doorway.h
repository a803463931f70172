#pragma once

#include "local_services/Exchange.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <thread>

namespace local {

/// Takes the connections of a listening socket, and lets in those whose request head has come whole, in
/// time, and passes the check, once their body has come whole too, in time. It waits for all of them on one
/// thread, so a peer that sends its head or its body a byte at a time, or not at all, holds no thread that a
/// request could use, and is closed once its time is up. One that the check turns down from its head holds no
/// more than a small room. A 401, whose client signs in again and retries, lets the body it announced, if no
/// larger than any that the check lets in, come in its time, a piece at a time, to be dropped, and only then
/// has its answer, for a client may look for one only once it has sent all; any other refusal has its answer
/// there and then, before its body is read. What it sends
/// after its answer is dropped for a moment, on that thread too, so that it reads the answer rather than a
/// reset connection.
class Doorway
{
public:
    /// The answer to a request whose head is that, when it may not come in.
    using Check = std::function<std::optional<Reply>(const QByteArray& head)>;
    /// A connection whose request has come whole, with what it has sent: its head, and its body, perhaps
    /// with more.
    using Enter = std::function<void(int connection, QList<QByteArray> received)>;

    static constexpr std::chrono::milliseconds headPatience{3000};
    static constexpr std::chrono::milliseconds refusalLinger{250};
    static constexpr qsizetype maxHeadBytes = 64 << 10;
    /// Of those waiting for their head, for their body, for the body of their refusal, and of those turned
    /// down: past that, the oldest is closed.
    static constexpr int maxWaiting = 128;

    /// The time a body of that many bytes has, from the end of its head, to come whole: that of a head, and
    /// more for a large one, at the pace of the slowest device.
    static constexpr std::chrono::milliseconds BodyPatience(qint64 bytes)
    {
        constexpr qint64 slowestBytesPerSecond = 8 << 20;
        return headPatience + std::chrono::milliseconds(bytes * 1000 / slowestBytesPerSecond);
    }

    /// Listens on `socket`, which stays the caller's. A refused request's body of up to `maxBodyBytes`, the
    /// most that the check lets in, is let come and dropped.
    Doorway(int socket, qint64 maxBodyBytes, Check check, Enter enter);
    /// Closes the connections still waiting. `Enter` is not called after it.
    ~Doorway();

    /// The whole answer, for a connection that closes after it.
    static QByteArray Framed(const Reply& reply);
    /// The value of a header of a request head whose lines end with CR LF, or empty.
    static QByteArray HeaderOf(const QByteArray& head, const QByteArray& name);

private:
    void Run();

    int m_socket;
    qint64 m_maxBodyBytes;
    Check m_check;
    Enter m_enter;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

} // namespace local
