#pragma once

#include "cloud/FirebaseAuth.h"

#include <deque>
#include <functional>
#include <map>

/// Carries writes to the database: in order for each document, side by side for different ones.
///
/// Every write is kept on disk, as an unconfirmed write, until the database has confirmed or refused it. One
/// that gets no answer is tried a few times. After that its caller hears of the failure, but it stays first
/// in line, and goes again with the same adult's next read or next write of that document, in this run or a
/// later one. A refusal is final.
class WriteQueue
{
public:
    /// The address of a document or a collection; of the database's root for an empty path.
    using UrlOf = std::function<QString(const QStringList& path)>;

    /// `folder` keeps the unconfirmed writes. Those that earlier versions kept in `formerFolder` are read
    /// too.
    WriteQueue(FirebaseAuth& auth, UrlOf urlOf, QString folder, QString formerFolder);
    Q_DISABLE_COPY_MOVE(WriteQueue)

    /// `write` is one of a commit's writes, to `path`. Sending it twice must do no more than sending it once.
    ///
    /// With a `lookup`, a structured query of the collection `path`, the first document that it finds is
    /// updated with the fields of `write`, and the document that `write` names is made when it finds none.
    ///
    /// With a `standIn`, {`path`: a document's path, `lookup`: a structured query of its collection}, that
    /// document, which `path` is or lies under, stands for the first that the query finds when the write is
    /// sent, and is written itself only while the query finds none. Whichever write through it is sent first
    /// then makes it with the fields that the query's equalities ask for, so that the others find it. The
    /// writes through the stand-ins of one query go in one line, each once the writes straight to documents
    /// of the collection, or under them, have been sent.
    ///
    /// Gives the path that the write went to: through a stand-in, that of the document found, or of the
    /// stand-in itself.
    Task<QString> Push(const QString& path, const QJsonObject& write, const QJsonObject& lookup = {},
                       const QJsonObject& standIn = {});
    /// Sends all that the signed-in adult has waiting. Fails when a write to this document or collection, to
    /// a document of it, or to what holds it, is left, since reading it would give outdated values.
    Task<> Flush(QString path);

private:
    /// What goes to the database, as `Push` was given it.
    struct Request {
        QString path;
        QJsonObject write;
        QJsonObject lookup;
        QJsonObject standIn;
    };
    struct Entry {
        Request request;
        QString file; ///< Empty when it could not be kept.
        Promise<QString> outcome;
        bool isDue = true; ///< False once its tries are spent.
    };
    /// One adult's writes to one document, to one collection through lookups, or through the stand-ins of one
    /// query.
    struct Lane {
        QString owner;
        QString path;
        bool isThroughStandIn = false;
        std::deque<Entry> entries;
        Task<> sender;
    };

    static bool Covers(const Request& later, const Request& earlier);
    void ReadUnconfirmed(const QString& folder);
    QString KeepUnconfirmed(const Lane& lane, const Entry& entry);
    Lane& LaneOf(const QString& owner, const Request& request);
    QString CurrentOwner() const;
    void Wake(Lane& lane);
    Task<> Drain(Lane& lane);
    /// Sends the writes straight to the documents of `collection`, or under them, that are waiting. Fails
    /// when some are left.
    Task<> DirectWritesSent(QString owner, QString collection);
    Task<QString> Deliver(QString owner, Request request);
    Task<QString> Send(Request request);
    Task<> Commit(QJsonObject write);
    Task<QString> FirstFound(QString collection, QJsonObject lookup);
    static void PutOff(Lane& lane, const Error& failure);

    FirebaseAuth& m_auth;
    UrlOf m_urlOf;
    QString m_folder;
    qint64 m_lastNumber = 0;
    std::map<std::pair<QString, QString>, std::shared_ptr<Lane>> m_lanes;
};
