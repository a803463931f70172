#include "cloud/firestore/WriteQueue.h"

#include "cloud/Log.h"
#include "cloud/firestore/FieldPath.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QDir>
#include <QJsonDocument>

namespace {

constexpr std::array retryDelays{0.3, 1.0, 3.0};
constexpr int unauthorised = 401;

/// The database has judged the write itself, not the connection or the sign-in.
bool IsRefusal(const Error& error)
{
    return !JsonCall::IsTransient(error) && !error.IsCancelled() && error.status != unauthorised;
}

/// A lookup that got no answer, such as one whose rows end in an error, leaves the write to be tried again
/// like a lost connection: only the database can refuse the write itself.
Error Unanswered(Error error)
{
    if (error.status == 0 && !error.IsCancelled())
        error.kind = Error::Kind::Connection;
    return error;
}

/// `write` with the document `from`, or the one under it that it names, moved to `to`; both are full names.
QJsonObject Moved(QJsonObject write, const QString& from, const QString& to)
{
    const auto moved = [&](const QString& name) {
        return name == from || name.startsWith(from + '/') ? to + name.mid(from.size()) : name;
    };
    if (write["update"].isObject()) {
        QJsonObject update = write["update"].toObject();
        update["name"] = moved(update["name"].toString());
        write["update"] = update;
    } else if (write["delete"].isString()) {
        write["delete"] = moved(write["delete"].toString());
    }
    return write;
}

/// The full name of the document `path` in the database that `write` goes to.
QString NameIn(const QJsonObject& write, const QString& path)
{
    const QString name =
        write["update"].isObject() ? write["update"]["name"].toString() : write["delete"].toString();
    const QString root = "/documents/";
    return name.left(name.indexOf(root) + root.size()) + path;
}

/// The fields that the equalities of `lookup` ask for, so that a document made with them is found.
QJsonObject IdentityOf(const QJsonObject& lookup)
{
    const QJsonObject where = lookup["where"].toObject();
    const QJsonArray filters =
        where["fieldFilter"].isObject() ? QJsonArray{where} : where["compositeFilter"]["filters"].toArray();
    QJsonObject identity;
    for (const QJsonValue& filter : filters) {
        const QJsonObject condition = filter["fieldFilter"].toObject();
        const QStringList keys = FieldPath::Split(condition["field"]["fieldPath"].toString());
        if (condition["op"] == "EQUAL" && keys.size() == 1 && keys[0] != FieldPath::documentId)
            identity[keys[0]] = condition["value"];
    }
    return identity;
}

/// `write` of the document `name` with the fields of `identity` too, when it may make the document.
QJsonObject WithIdentity(QJsonObject write, const QString& name, const QJsonObject& identity)
{
    QJsonObject update = write["update"].toObject();
    if (update.isEmpty() || update["name"] != name || write.contains("currentDocument"))
        return write;
    QJsonObject fields = update["fields"].toObject();
    QJsonArray mask = write["updateMask"].toObject()["fieldPaths"].toArray();
    for (const QString& key : identity.keys()) {
        if (fields.contains(key))
            continue;
        fields[key] = identity[key];
        mask.append(FieldPath::Join({key}));
    }
    update["fields"] = fields;
    write["update"] = update;
    if (write["updateMask"].isObject())
        write["updateMask"] = QJsonObject{{"fieldPaths", mask}};
    return write;
}

} // namespace

/// Whether sending `later` leaves nothing of what sending `earlier` first would have done: both set the same
/// fields, or the whole document, of the same document under the same condition.
bool WriteQueue::Covers(const Request& later, const Request& earlier)
{
    return later.write["updateMask"] == earlier.write["updateMask"] &&
           later.write["currentDocument"] == earlier.write["currentDocument"] && later.path == earlier.path &&
           later.lookup == earlier.lookup && later.standIn == earlier.standIn;
}

WriteQueue::WriteQueue(FirebaseAuth& auth, UrlOf urlOf, QString folder, QString formerFolder)
    : m_auth(auth), m_urlOf(std::move(urlOf)), m_folder(std::move(folder))
{
    // They are older than any of the new folder.
    ReadUnconfirmed(formerFolder);
    ReadUnconfirmed(m_folder);
    QDir().rmdir(formerFolder);
}

Task<QString> WriteQueue::Push(const QString& path, const QJsonObject& write, const QJsonObject& lookup,
                               const QJsonObject& standIn)
{
    const Promise<QString> outcome;
    if (CurrentOwner().isEmpty()) {
        outcome.Finish(Error{"Nobody is signed in"});
        return outcome.GetTask();
    }

    Entry entry{.request = {path, write, lookup, standIn}, .outcome = outcome};
    Lane& lane = LaneOf(CurrentOwner(), entry.request);
    entry.file = KeepUnconfirmed(lane, entry);
    // A long time offline must not pile up: a write takes the place of those that it covers, once they were
    // put off.
    if (!entry.file.isEmpty() && lane.sender.IsDone()) {
        std::erase_if(lane.entries, [&](const Entry& earlier) {
            return Covers(entry.request, earlier.request) && QFile::remove(earlier.file);
        });
    }
    lane.entries.push_back(std::move(entry));
    Wake(lane);
    return outcome.GetTask();
}

Task<> WriteQueue::Flush(QString path)
{
    std::erase_if(m_lanes, [](const auto& held) {
        return held.second->entries.empty() && held.second->sender.IsDone();
    });

    std::vector<std::shared_ptr<Lane>> lanes;
    for (const auto& [key, lane] : m_lanes) {
        if (lane->owner == CurrentOwner())
            lanes.push_back(lane);
    }
    for (const auto& lane : lanes)
        Wake(*lane);

    for (const auto& lane : lanes) {
        const auto drained = co_await lane->sender;
        const bool concerns =
            lane->path == path || lane->path.section('/', 0, -2) == path || path.startsWith(lane->path + '/');
        if (!drained && concerns)
            co_return drained;
    }
    co_return {};
}

void WriteQueue::ReadUnconfirmed(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        m_lastNumber = std::max(m_lastNumber, file.baseName().toLongLong());
        const auto saved = QJsonDocument::fromJson(Files::Read(file.filePath()).value_or({}));
        if (!saved["write"].isObject()) {
            qCWarning(logCloud).noquote() << "Cannot read the unconfirmed write" << file.filePath();
            continue;
        }
        const Request request{saved["path"].toString(), saved["write"].toObject(), saved["lookup"].toObject(),
                              saved["standIn"].toObject()};
        LaneOf(saved["owner"].toString(), request)
            .entries.push_back({.request = request, .file = file.filePath(), .isDue = false});
    }
}

QString WriteQueue::KeepUnconfirmed(const Lane& lane, const Entry& entry)
{
    const QString file = m_folder + '/' + QString::number(++m_lastNumber).rightJustified(12, '0') + ".json";
    const Request& request = entry.request;
    QJsonObject saved{{"owner", lane.owner}, {"path", request.path}, {"write", request.write}};
    if (!request.lookup.isEmpty())
        saved["lookup"] = request.lookup;
    if (!request.standIn.isEmpty())
        saved["standIn"] = request.standIn;
    const auto written = Files::Write(file, QJsonDocument(saved).toJson(QJsonDocument::Compact));
    if (!written)
        qCWarning(logCloud) << "Cannot keep the write on disk:" << written.error();
    return written ? file : QString();
}

// The writes through the stand-ins of one query go in one line, whatever their ids, so that the first to find
// none makes the document and the others find it. Reads are held back as by the first one's document.
WriteQueue::Lane& WriteQueue::LaneOf(const QString& owner, const Request& request)
{
    QString key = request.path;
    QString path = request.path;
    if (!request.standIn.isEmpty()) {
        path = request.standIn["path"].toString();
        const QJsonDocument lookup(request.standIn["lookup"].toObject());
        key = path.section('/', 0, -2) + '?' + lookup.toJson(QJsonDocument::Compact);
    }
    auto& lane = m_lanes[{owner, key}];
    if (!lane)
        lane.reset(new Lane{.owner = owner, .path = path, .isThroughStandIn = !request.standIn.isEmpty()});
    return *lane;
}

QString WriteQueue::CurrentOwner() const
{
    return m_auth.CurrentUser() ? m_auth.CurrentUser()->userId : QString();
}

void WriteQueue::Wake(Lane& lane)
{
    for (Entry& entry : lane.entries)
        entry.isDue = true;
    if (lane.sender.IsDone())
        lane.sender = Drain(lane);
}

// Whoever hears an outcome runs inside this loop, and may add to the lane.
Task<> WriteQueue::Drain(Lane& lane)
{
    Result<QString> sent = QString();
    while (!lane.entries.empty() && lane.entries.front().isDue) {
        const Request next = lane.entries.front().request;
        if (!next.standIn.isEmpty()) {
            const QString collection = next.standIn["path"].toString().section('/', 0, -2);
            if (const auto before = co_await DirectWritesSent(lane.owner, collection); !before) {
                sent = before.error();
                qCWarning(logCloud).noquote() << "Cannot write" << next.path + ':' << before.error();
                PutOff(lane, before.error());
                continue;
            }
        }
        sent = co_await Deliver(lane.owner, next);
        if (!sent && !sent.error().IsCancelled())
            qCWarning(logCloud).noquote() << "Cannot write" << next.path + ':' << sent.error();
        if (!sent && !IsRefusal(sent.error())) {
            PutOff(lane, sent.error());
            continue;
        }

        const Entry ended = std::move(lane.entries.front());
        lane.entries.pop_front();
        if (!ended.file.isEmpty())
            QFile::remove(ended.file);
        ended.outcome.Finish(sent);
    }
    if (!lane.entries.empty() && !sent)
        co_return sent.error();
    co_return {};
}

// The document that a stand-in finds may also be written straight, by a run that knew it or by writes kept
// from before: those go first, so that an older write never lands last.
Task<> WriteQueue::DirectWritesSent(QString owner, QString collection)
{
    std::vector<std::shared_ptr<Lane>> lanes;
    for (const auto& [key, lane] : m_lanes) {
        if (key.first == owner && !lane->isThroughStandIn && lane->path.startsWith(collection + '/'))
            lanes.push_back(lane);
    }
    for (const auto& lane : lanes) {
        Wake(*lane);
        (void)co_await lane->sender;
        if (!lane->entries.empty())
            co_return Error{"A write before it to the same collection is still to be sent",
                            Error::Kind::Connection};
    }
    co_return {};
}

Task<QString> WriteQueue::Deliver(QString owner, Request request)
{
    for (size_t retries = 0;; ++retries) {
        if (CurrentOwner() != owner)
            co_return Error{"Its author is no longer signed in", Error::Kind::Failed, unauthorised};
        const auto sent = co_await Send(request);
        if (sent)
            co_return sent;
        if (!JsonCall::IsTransient(sent.error()) || retries == retryDelays.size())
            co_return sent.error();
        (void)co_await Clock::Get().After(retryDelays[retries], Clock::Base::Real);
    }
}

Task<QString> WriteQueue::Send(Request request)
{
    auto& [path, write, lookup, standIn] = request;
    QString written = path;
    // Both are looked up at each try, so that a document made by a try whose answer was lost is found.
    if (!standIn.isEmpty()) {
        const QString standInPath = standIn["path"].toString();
        const QString collection = standInPath.section('/', 0, -2);
        const auto found = co_await FirstFound(collection, standIn["lookup"].toObject());
        if (!found)
            co_return Unanswered(found.error());
        if (!found->isEmpty()) {
            written = collection + '/' + found->section('/', -1);
            path = written + path.mid(standInPath.size());
            write = Moved(write, found->section('/', 0, -2) + '/' + standInPath.section('/', -1), *found);
        } else {
            // The write that finds none makes the document with what the query asks for, so that the others
            // find it whichever of them went before and was refused or given up: a write of the document
            // itself with those fields too, one under it after a commit that makes it.
            written = standInPath;
            const QString name = NameIn(write, standInPath);
            const QJsonObject identity = IdentityOf(standIn["lookup"].toObject());
            write = WithIdentity(write, name, identity);
            if (path != standInPath && write.contains("update")) {
                const QJsonObject made = WithIdentity(
                    {{"update", QJsonObject{{"name", name}}}, {"updateMask", QJsonObject{}}}, name, identity);
                if (const auto answer = co_await Commit(made); !answer)
                    co_return answer.error();
            }
        }
    }
    if (!lookup.isEmpty()) {
        const auto found = co_await FirstFound(path, lookup);
        if (!found)
            co_return Unanswered(found.error());
        if (!found->isEmpty()) {
            QJsonObject update = write["update"].toObject();
            update["name"] = *found;
            write["update"] = update;
        }
    }
    if (const auto answer = co_await Commit(write); !answer)
        co_return answer.error();
    co_return written;
}

Task<> WriteQueue::Commit(QJsonObject write)
{
    const auto answer =
        co_await m_auth.SendSigned(JsonCall::Post(m_urlOf({}) + ":commit", {{"writes", QJsonArray{write}}}));
    if (!answer)
        co_return answer.error();
    co_return {};
}

Task<QString> WriteQueue::FirstFound(QString collection, QJsonObject lookup)
{
    const QStringList parent = collection.split('/').mid(0, collection.count('/'));
    const auto rows = co_await m_auth.SendSigned(
        JsonCall::Post(m_urlOf(parent) + ":runQuery", {{"structuredQuery", lookup}}));
    if (!rows)
        co_return rows.error();
    for (const QJsonValue& row : rows->toArray()) {
        // The rows are streamed, so a failure can follow a success status.
        if (row["error"].isObject())
            co_return Error{row["error"]["message"].toString()};
        if (row["document"].isObject())
            co_return row["document"]["name"].toString();
    }
    co_return QString();
}

/// Nothing may overtake the write that failed, so all behind it share its lot.
void WriteQueue::PutOff(Lane& lane, const Error& failure)
{
    std::vector<Promise<QString>> outcomes;
    for (Entry& entry : lane.entries) {
        entry.isDue = false;
        outcomes.push_back(entry.outcome);
    }
    // What could not be kept on disk is given up.
    std::erase_if(lane.entries, [](const Entry& entry) { return entry.file.isEmpty(); });
    for (const Promise<QString>& outcome : outcomes)
        outcome.Finish(failure);
}
