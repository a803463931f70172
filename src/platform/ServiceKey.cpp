#include "platform/ServiceKey.h"

#include "platform/Platform.h"

#include <QHostAddress>

ServiceKey& ServiceKey::Get()
{
    return Platform::Get().Service<ServiceKey>();
}

void ServiceKey::Set(const QByteArray& key, const QStringList& origins)
{
    m_key = key;
    m_origins.clear();
    // The key never leaves the device: an origin elsewhere, such as a deployment's own services, gets none.
    for (const QString& origin : origins) {
        const QUrl address(origin);
        const QString host = address.host();
        if (host == "localhost" || QHostAddress(host).isLoopback())
            m_origins << address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString();
    }
}

bool ServiceKey::IsAskedBy(const QUrl& address) const
{
    if (m_key.isEmpty() || !address.isValid())
        return false;
    return m_origins.contains(
        address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString());
}

std::optional<QByteArray> ServiceKey::HeaderFor(const QUrl& address) const
{
    return IsAskedBy(address) ? std::optional(m_key) : std::nullopt;
}

QUrl ServiceKey::Carried(const QUrl& address) const
{
    if (!IsAskedBy(address))
        return address;
    // Added as text: the rest of the query stays exactly as it was written.
    QString query = address.query(QUrl::FullyEncoded);
    query += (query.isEmpty() ? "" : "&") + QString(parameter) + '=' + QString::fromLatin1(m_key);
    QUrl carried = address;
    carried.setQuery(query, QUrl::TolerantMode);
    return carried;
}

QString ServiceKey::Redacted(QString text) const
{
    return m_key.isEmpty() ? text : text.replace(QString::fromLatin1(m_key), "…");
}
