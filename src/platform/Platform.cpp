/*
 * Sets up one run of the app and takes it down in the reverse order. The constructor registers
 * itself as the current instance, prepares the data folder and the resources and makes the first
 * services. The destructor stops the routines and waits for the thread pool before it closes the
 * services, newest first, so that work in progress does not lose a service it uses.
 */
#include "platform/Platform.h"

#include "platform/Clock.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QThreadPool>

namespace {
Platform* current = nullptr;
}

Platform::Folders Platform::Folders::OfUser()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()};
}

Platform::Folders Platform::Folders::Under(const QString& root)
{
    return {root + "/data", root + "/config", root + "/pictures", root};
}

Platform::Platform(Folders folders) : m_folders(std::move(folders))
{
    Q_ASSERT(!current);
    // Set before the services are made, because lookups reach this run through Platform::Get,
    // which asserts on it.
    current = this;
    QDir().mkpath(m_folders.data);
    QFile::setPermissions(m_folders.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Resources::Mount();

    // Made first so that they go last: other services use them while they close.
    Clock::Get();
    Settings::Get();
}

Platform::~Platform()
{
    m_routines.StopAll();
    QThreadPool::globalInstance()->waitForDone();
    while (!m_services.empty()) {
        // Taken out of the list before it is destroyed at the end of the pass, so that a closing
        // service can still look up the older ones.
        const auto closing = std::move(m_services.back().second);
        m_services.pop_back();
    }
    current = nullptr;
}

Platform& Platform::Get()
{
    Q_ASSERT(current);
    return *current;
}

void Platform::RequestQuit()
{
    m_quitRequested = true;
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

void* Platform::Find(std::type_index type) const
{
    // Searched from the newest, so that a service provided later hides an earlier one of its type.
    const auto found = std::find_if(m_services.rbegin(), m_services.rend(),
                                    [type](const auto& entry) { return entry.first == type; });
    return found == m_services.rend() ? nullptr : found->second.get();
}
