/*
 * Saves and loads one JSON record per file, sealed with libsodium's secretbox under a key from the
 * key store. `Write` takes a turn number, waits for the shared key, and goes on only if no later
 * save or deletion of the same file has taken a newer number. `Read` tries the legacy layout first
 * and otherwise unseals the content and checks the type inside. The key task and the turn numbers
 * live in a `Store` obtained from the platform.
 */
#include "foundation/SaveSystem.h"

#include "foundation/LegacyCredentials.h"
#include "foundation/Log.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/Platform.h"

#include <QFile>
#include <QJsonDocument>

#include <sodium.h>

namespace {

// A protected file is this mark, a nonce, and the sealed JSON {"type": ..., "fields": ...}.
const QByteArray mark = "PVR1";
const QString keyName = "save-key";
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;
constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;

struct Store {
    // `sodium_init` returns 1 when the library is already initialised, so only a negative value is
    // a failure.
    Store() { sodiumReady = sodium_init() >= 0; }

    bool sodiumReady;
    Task<QByteArray> key;       ///< Shared, so that two first saves cannot make two keys.
    QHash<QString, int> latest; ///< By file, the number of the last save or deletion.
};

Store& store()
{
    return Platform::Get().Service<Store>();
}

QString PathOf(const QString& filename)
{
    return Platform::Get().folders().data + '/' + filename;
}

const uchar* Bytes(const QByteArray& array)
{
    return reinterpret_cast<const uchar*>(array.constData());
}

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

Task<QByteArray> ReadOrMakeKey()
{
    if (!store().sodiumReady)
        co_return Error{"The encryption library cannot start"};
    const auto stored = co_await KeyStore::Get().Read(keyName);
    // A failed read is passed on and does not lead to a new key, since overwriting the old one
    // would make earlier files unreadable.
    if (!stored || stored->size() == keySize)
        co_return stored;
    const QByteArray key = RandomBytes(keySize);
    // The key is stored before it is handed out, so that no file is sealed with a key that was not
    // kept.
    if (const auto written = co_await KeyStore::Get().Write(keyName, key); !written)
        co_return written.error();
    co_return key;
}

const Task<QByteArray>& Key()
{
    auto& key = store().key;
    // A running or successful task is shared; a failed one is replaced, so a later save can try
    // again.
    if (!key.job() || (key.IsDone() && !key.result()))
        key = ReadOrMakeKey();
    return key;
}

QByteArray Seal(const QByteArray& plain, const QByteArray& key)
{
    // Secretbox needs a different nonce for each message under one key.
    const QByteArray nonce = RandomBytes(nonceSize);
    QByteArray sealed(plain.size() + macSize, 0);
    crypto_secretbox_easy(reinterpret_cast<uchar*>(sealed.data()), Bytes(plain), plain.size(), Bytes(nonce),
                          Bytes(key));
    return mark + nonce + sealed;
}

/// Empty unless the content was sealed with this key and is intact.
QByteArray Unseal(const QByteArray& content, const QByteArray& key)
{
    const QByteArray nonce = content.mid(mark.size(), nonceSize);
    const QByteArray sealed = content.mid(mark.size() + nonceSize);
    // Must come before the subtraction below, which would give a negative size. A full MAC also
    // implies that the nonce is complete.
    if (!content.startsWith(mark) || sealed.size() < macSize)
        return {};
    QByteArray plain(sealed.size() - macSize, 0);
    const bool intact = crypto_secretbox_open_easy(reinterpret_cast<uchar*>(plain.data()), Bytes(sealed),
                                                   sealed.size(), Bytes(nonce), Bytes(key)) == 0;
    return intact ? plain : QByteArray();
}

} // namespace

void SaveSystem::Delete(const QString& filename)
{
    // Counted even when there is no file, so that a save still waiting for its key does not bring
    // the record back.
    ++store().latest[filename];
    QFile file(PathOf(filename));
    if (file.exists() && !file.remove())
        qCCritical(logFoundation) << "Cannot delete" << file.fileName() << file.errorString();
}

Task<> SaveSystem::Write(QString type, QJsonObject fields, QString filename)
{
    const int turn = ++store().latest[filename];
    const auto key = co_await Key();
    if (!key) {
        qCWarning(logFoundation).noquote()
            << filename << "is not saved, since it cannot be protected." << key.error();
        co_return key.error();
    }
    // Two quick saves take turns 1 and 2; the first then finds 2 here and ends as cancelled.
    if (turn != store().latest[filename])
        co_return Error::Cancelled();

    const QJsonObject record{{"type", type}, {"fields", fields}};
    co_return Files::Write(PathOf(filename), Seal(QJsonDocument(record).toJson(), *key));
}

Task<std::optional<QJsonObject>> SaveSystem::Read(QString type, QString filename)
{
    if (!QFile::exists(PathOf(filename)))
        co_return std::nullopt;
    const auto content = Files::Read(PathOf(filename));
    if (!content)
        co_return content.error();
    const Error unreadable{"The file " + filename + " does not hold a readable " + type + " record"};

    // This precedes the request for the key, so old credentials can be read even without a key
    // store. A sealed file begins with `mark`, not a zero byte, and does not match.
    if (LegacyCredentials::Recognises(*content)) {
        const auto fields = LegacyCredentials::Read(*content);
        if (!fields || type != LegacyCredentials::typeName)
            co_return unreadable;
        if (const auto saved = co_await Write(type, *fields, filename); !saved)
            qCWarning(logFoundation).noquote() << filename << "stays in its old form:" << saved.error();
        co_return fields;
    }

    const auto key = co_await Key();
    if (!key)
        co_return key.error();
    // Failed unsealing gives empty text, hence an empty object whose missing `type` is refused
    // below.
    const QJsonObject record = QJsonDocument::fromJson(Unseal(*content, *key)).object();
    if (record["type"] != type)
        co_return unreadable;
    co_return record["fields"].toObject();
}
