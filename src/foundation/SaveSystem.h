#pragma once

#include "platform/Task.h"

#include <QJsonObject>

/// A record that can be saved: it names its type and converts to and from JSON.
template <class T>
concept SavedRecord = requires(const T record, const QJsonObject json) {
    QString(T::typeName);
    { record.ToJson() } -> std::same_as<QJsonObject>;
    { T::FromJson(json) } -> std::same_as<T>;
};

/// Keeps one record per file in the private data folder, encrypted with a key that only the device's key
/// store holds. Of several operations on one file, the last one asked for decides.
class SaveSystem
{
public:
    SaveSystem() = delete;

    /// On failure the old file stays whole. A device without a key store saves nothing, with a warning.
    template <SavedRecord T>
    static Task<> Save(const T& data, const QString& filename)
    {
        return Write(T::typeName, data.ToJson(), filename);
    }

    /// No record when there is no file; an error when it is damaged or holds another type. A file in the
    /// legacy, unprotected form is read and at once saved again protected.
    template <SavedRecord T>
    static Task<std::optional<T>> Load(QString filename)
    {
        const auto fields = co_await Read(T::typeName, filename);
        if (!fields)
            co_return fields.error();
        co_return *fields ? std::optional(T::FromJson(**fields)) : std::nullopt;
    }

    static void Delete(const QString& filename);

private:
    static Task<> Write(QString type, QJsonObject fields, QString filename);
    static Task<std::optional<QJsonObject>> Read(QString type, QString filename);
};
