#pragma once

#include <QMap>
#include <QStringList>

#include <mutex>

namespace local {

/// What a bad network does, on demand, and a record of the requests. Any thread may use it.
class Faults
{
public:
    /// In place of a status: the connection breaks before, or after, the request is carried out.
    static constexpr int dropRequest = -1;
    static constexpr int dropAnswer = -2;
    /// A query is answered with a success status, and rows that end in an error.
    static constexpr int errorRow = -3;

    void SetLatency(int milliseconds);
    /// The nth request from now, counted from 1, ends with this status.
    void FailRequest(int nth, int status = 503);
    /// The nth request from now, and every one after it, ends with this status.
    void FailFrom(int nth, int status);
    /// While down, every request is dropped.
    void SetDown(bool down);

    /// "POST /database/v1/…:runQuery <body>" for each request since `Reset`, which also ends the faults.
    QStringList Requests() const;
    void Reset();

    /// The server's side: records a request, waits, and gives its failure, or 0.
    int Meet(const QString& request);

private:
    mutable std::mutex m_mutex;
    QStringList m_requests;
    QMap<qsizetype, int> m_failures;
    qsizetype m_failingFrom = 0;
    int m_lastingFailure = 0;
    int m_latency = 0;
    bool m_down = false;
};

} // namespace local
