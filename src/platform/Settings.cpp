/*
 * Keeps the settings as one JSON object in memory, read from disk at construction and written back
 * whole by `Save`. A change of value marks the object as changed and queues one save on the event
 * loop, so a burst of changes costs a single write.
 */
#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QJsonDocument>

Settings::Settings() : m_path(Platform::Get().folders().data + "/settings.json")
{
    const auto stored = Files::Read(m_path);
    if (!stored)
        return;
    const auto document = QJsonDocument::fromJson(*stored);
    if (!document.isObject())
        qCWarning(logPlatform) << "The settings in" << m_path << "are damaged; starting with the defaults";
    m_values = document.object();
}

Settings& Settings::Get()
{
    return Platform::Get().Service<Settings>();
}

void Settings::Save()
{
    if (!std::exchange(m_changed, false))
        return;
    if (const auto written = Files::Write(m_path, QJsonDocument(m_values).toJson()); !written)
        qCCritical(logPlatform) << written.error();
}

void Settings::Set(const QString& key, const QJsonValue& value)
{
    // Deleting an absent key stops here too, as a missing key reads as Undefined.
    if (m_values.value(key) == value)
        return;
    // An Undefined value makes `insert` remove the key.
    m_values.insert(key, value);
    if (!std::exchange(m_changed, true))
        QMetaObject::invokeMethod(this, &Settings::Save, Qt::QueuedConnection);
}
