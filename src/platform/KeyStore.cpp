/*
 * Reads and writes secrets through QtKeychain jobs, awaiting their finished signal. Read and Write
 * each make a job and pass it to Run, which sets the key, starts the job and turns its error code
 * into a result.
 */
#include "platform/KeyStore.h"

#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/Wait.h"

#include <qt6keychain/keychain.h>

namespace {

const QString service = "Pavira";

/// The job deletes itself after it has finished: it cannot be aborted.
Task<> Run(QKeychain::Job* job, QString name)
{
    const BackgroundWork busy;
    job->setKey(name);
    job->start();
    if (const auto finished = co_await WaitForSignal(job, &QKeychain::Job::finished); !finished)
        co_return finished;
    // A missing entry passes as success, so that Read can tell it from a key store that does not
    // work.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        co_return Error{"The key store is not available: " + job->errorString()};
    co_return {};
}

} // namespace

KeyStore& KeyStore::Get()
{
    return Platform::Get().Service<KeyStore, SystemKeyStore>();
}

Task<QByteArray> SystemKeyStore::Read(QString name)
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    if (const auto done = co_await Run(job, name); !done)
        co_return done.error();
    // To be read before control returns to the event loop, where the finished job is deleted.
    co_return job->binaryData();
}

Task<> SystemKeyStore::Write(QString name, QByteArray secret)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setBinaryData(secret);
    return Run(job, name);
}
