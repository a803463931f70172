#include "cloud/firestore/WriteQueue.h"

#include "cloud/Log.h"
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

} // namespace

WriteQueue::WriteQueue(FirebaseAuth& auth, QString commitUrl, QString journalFolder)
    : m_auth(auth), m_commitUrl(std::move(commitUrl)), m_journalFolder(std::move(journalFolder))
{
    ReadJournal();
}

Task<> WriteQueue::Push(const QString& path, const QJsonObject& write, Keep keep)
{
    const Promise<> outcome;
    if (CurrentOwner().isEmpty()) {
        outcome.Finish(Error{"Nobody is signed in"});
        return outcome.GetTask();
    }

    Lane& lane = LaneOf(CurrentOwner(), path);
    const QString file = keep == Keep::OnDisk ? Journal(lane, write) : QString();
    // A long time offline must not pile up: a merge of the same fields takes the place of one that was put
    // off.
    if (!file.isEmpty() && lane.sender.IsDone()) {
        std::erase_if(lane.entries, [&](const Entry& earlier) {
            return earlier.write["updateMask"] == write["updateMask"] && QFile::remove(earlier.file);
        });
    }
    lane.entries.push_back({write, file, outcome});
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
        if (!drained && (lane->path == path || lane->path.section('/', 0, -2) == path))
            co_return drained;
    }
    co_return {};
}

void WriteQueue::ReadJournal()
{
    for (const QFileInfo& file : QDir(m_journalFolder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        m_lastNumber = std::max(m_lastNumber, file.baseName().toLongLong());
        const auto saved = QJsonDocument::fromJson(Files::Read(file.filePath()).value_or({}));
        if (!saved["write"].isObject()) {
            qCWarning(logCloud).noquote() << "Cannot read the pending write" << file.filePath();
            continue;
        }
        LaneOf(saved["owner"].toString(), saved["path"].toString())
            .entries.push_back({.write = saved["write"].toObject(), .file = file.filePath(), .isDue = false});
    }
}

QString WriteQueue::Journal(const Lane& lane, const QJsonObject& write)
{
    const QString file =
        m_journalFolder + '/' + QString::number(++m_lastNumber).rightJustified(12, '0') + ".json";
    const QJsonDocument saved(QJsonObject{{"owner", lane.owner}, {"path", lane.path}, {"write", write}});
    const auto written = Files::Write(file, saved.toJson(QJsonDocument::Compact));
    if (!written)
        qCWarning(logCloud) << written.error();
    return written ? file : QString();
}

WriteQueue::Lane& WriteQueue::LaneOf(const QString& owner, const QString& path)
{
    auto& lane = m_lanes[{owner, path}];
    if (!lane)
        lane.reset(new Lane{owner, path});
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
    Result<> sent;
    while (!lane.entries.empty() && lane.entries.front().isDue) {
        sent = co_await Deliver(lane.owner, lane.entries.front().write);
        if (!sent)
            qCWarning(logCloud).noquote() << "Cannot write" << lane.path + ':' << sent.error();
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
    co_return lane.entries.empty() ? Result<>() : sent;
}

Task<> WriteQueue::Deliver(QString owner, QJsonObject write)
{
    const HttpRequest commit = JsonCall::Post(m_commitUrl, {{"writes", QJsonArray{write}}});
    for (size_t retries = 0;; ++retries) {
        if (CurrentOwner() != owner)
            co_return Error{"Its author is no longer signed in", Error::Kind::Failed, unauthorised};
        const auto answer = co_await m_auth.SendSigned(commit);
        if (answer)
            co_return {};
        if (!JsonCall::IsTransient(answer.error()) || retries == retryDelays.size())
            co_return answer.error();
        (void)co_await Clock::Get().After(retryDelays[retries], Clock::Base::Real);
    }
}

/// Nothing may overtake the write that failed, so all behind it share its lot.
void WriteQueue::PutOff(Lane& lane, const Error& failure)
{
    std::vector<Promise<>> outcomes;
    for (Entry& entry : lane.entries) {
        entry.isDue = false;
        outcomes.push_back(entry.outcome);
    }
    std::erase_if(lane.entries, [](const Entry& entry) { return entry.file.isEmpty(); });
    for (const Promise<>& outcome : outcomes)
        outcome.Finish(failure);
}
