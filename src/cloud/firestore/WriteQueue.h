#pragma once

#include "cloud/FirebaseAuth.h"

#include <deque>
#include <map>

/// Carries writes to the database: in order for each document, side by side for different ones.
///
/// A write that gets no answer is tried a few times. After that its caller hears of the failure; if it is
/// kept on disk it stays first in line, and goes again with the same adult's next read or next write of that
/// document, in this run or a later one. A refusal is final.
class WriteQueue
{
public:
    enum class Keep { InMemory, OnDisk };

    WriteQueue(FirebaseAuth& auth, QString commitUrl, QString journalFolder);
    Q_DISABLE_COPY_MOVE(WriteQueue)

    /// Sending `write` twice must do no more than sending it once.
    Task<> Push(const QString& path, const QJsonObject& write, Keep keep);
    /// Sends all that the signed-in adult has waiting. Fails when a write to this document or collection is
    /// left, since reading it would give outdated values.
    Task<> Flush(QString path);

private:
    struct Entry {
        QJsonObject write;
        QString file; ///< Empty unless it is on disk.
        Promise<> outcome;
        bool isDue = true; ///< False once its tries are spent.
    };
    /// One adult's writes to one document.
    struct Lane {
        QString owner;
        QString path;
        std::deque<Entry> entries;
        Task<> sender;
    };

    void ReadJournal();
    QString Journal(const Lane& lane, const QJsonObject& write);
    Lane& LaneOf(const QString& owner, const QString& path);
    QString CurrentOwner() const;
    void Wake(Lane& lane);
    Task<> Drain(Lane& lane);
    Task<> Deliver(QString owner, QJsonObject write);
    static void PutOff(Lane& lane, const Error& failure);

    FirebaseAuth& m_auth;
    QString m_commitUrl;
    QString m_journalFolder;
    qint64 m_lastNumber = 0;
    std::map<std::pair<QString, QString>, std::shared_ptr<Lane>> m_lanes;
};
