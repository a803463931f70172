#pragma once

#include <QJsonObject>
#include <QObject>

/// The app's key-value store. Changes reach the disk, all or none, as soon as the event loop turns.
class Settings : public QObject
{
public:
    Settings();
    ~Settings() override { Save(); }
    static Settings& Get();

    bool HasKey(const QString& key) const { return m_values.contains(key); }
    /// How many keys are stored.
    qsizetype KeyCount() const { return m_values.size(); }
    int GetInt(const QString& key, int fallback = 0) const { return m_values[key].toInt(fallback); }
    double GetFloat(const QString& key, double fallback = 0) const
    {
        return m_values[key].toDouble(fallback);
    }
    QString GetString(const QString& key, const QString& fallback = {}) const
    {
        return m_values[key].toString(fallback);
    }

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, double value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void DeleteKey(const QString& key) { Set(key, QJsonValue::Undefined); }

    /// Writes pending changes now.
    void Save();

private:
    void Set(const QString& key, const QJsonValue& value);

    QString m_path;
    QJsonObject m_values;
    bool m_changed = false;
};
