/*
 * Keeps at most one load, either waiting in m_waiting or running in m_running, and reports its
 * course through m_status. A URL set before Awake is only stored, and Awake then follows it.
 */
#include "media/AMediaLoader.h"

#include "media/Log.h"

void AMediaLoader::SetURL(const QString& url)
{
    m_url = url;
    if (m_ready)
        FollowURL();
}

void AMediaLoader::Request(Routine load)
{
    // Comes first, so that an earlier load can neither end nor start after the new one.
    Abandon();
    if (IsActive())
        m_running = StartCoroutine(Follow(std::move(load)));
    else
        m_waiting = std::move(load);
}

void AMediaLoader::Abandon()
{
    m_waiting.reset();
    m_running.Stop();
    Assign(m_status, Status::Idle, &AMediaLoader::statusChanged);
}

void AMediaLoader::Fail(const QString& reason)
{
    qCCritical(logMedia).noquote() << reason;
    Assign(m_status, Status::Failed, &AMediaLoader::statusChanged);
}

void AMediaLoader::Awake()
{
    m_ready = true;
    if (!m_url.isEmpty())
        FollowURL();
}

void AMediaLoader::OnEnable()
{
    if (auto load = std::exchange(m_waiting, std::nullopt))
        Request(std::move(*load));
}

Routine AMediaLoader::Follow(Routine load)
{
    Assign(m_status, Status::Loading, &AMediaLoader::statusChanged);
    co_await std::move(load);
    EndLoading(Status::Idle);
}

void AMediaLoader::EndLoading(Status outcome)
{
    // A load that called Fail is no longer loading here, so its failure survives the Idle that
    // Follow passes.
    if (IsLoading())
        Assign(m_status, outcome, &AMediaLoader::statusChanged);
}
