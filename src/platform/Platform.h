#pragma once

#include "platform/Routine.h"

#include <QString>

#include <typeindex>

/// One run of the app on one device: its folders and its services. `main` makes one, and so does each test.
class Platform
{
public:
    struct Folders {
        QString data;     ///< Private to the app: settings, saved records, local data.
        QString config;   ///< Holds the deployment file.
        QString pictures; ///< The device's gallery.
        QString home;     ///< Where the user's own files are.

        static Folders OfUser();
        static Folders Under(const QString& root);
    };

    explicit Platform(Folders folders);
    ~Platform();
    Q_DISABLE_COPY_MOVE(Platform)

    static Platform& Get();

    const Folders& folders() const { return m_folders; }
    /// For work that no component owns. It is stopped when the run ends.
    RoutineScope& routines() { return m_routines; }

    /// The run's service of this type; unless one was provided, a `Default` made at first use.
    template <class T, class Default = T>
    T& Service()
    {
        if (void* service = Find(typeid(T)))
            return *static_cast<T*>(service);
        return Provide<T>(std::make_shared<Default>());
    }

    /// Puts another form of a service in place: a phone's, or a test's.
    template <class T>
    T& Provide(std::shared_ptr<T> service)
    {
        m_services.emplace_back(typeid(T), service);
        return *service;
    }

    /// Asks the app to end. The caller goes on running.
    void RequestQuit();
    bool IsQuitRequested() const { return m_quitRequested; }

private:
    void* Find(std::type_index type) const;

    Folders m_folders;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_services;
    RoutineScope m_routines;
    bool m_quitRequested = false;
};
