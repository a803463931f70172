#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

/// The key that the services of this device ask of every request, so that no other program can use them. It
/// changes at each start of theirs and lives in memory only: nothing writes it down, and what is logged of an
/// address that carries it shows "…" in its place. With no key, as with a deployment's services, it adds
/// nothing.
class ServiceKey
{
public:
    /// How a request carries it: the HTTP layer sends the header, and an address that a player or the web
    /// engine opens by itself takes the parameter.
    static constexpr auto header = "X-Pavira-Key";
    static constexpr auto parameter = "pavira-key";

    static ServiceKey& Get();

    /// For the run: the key, and the origins ("http://127.0.0.1:8080") that ask for it.
    void Set(const QByteArray& key, const QStringList& origins);

    /// Whether the address leads to one of those services.
    bool IsAskedBy(const QUrl& address) const;
    /// The header's value for a request to that address, or nothing.
    std::optional<QByteArray> HeaderFor(const QUrl& address) const;
    /// The address, with the key as a parameter when it leads to one of those services.
    QUrl Carried(const QUrl& address) const;
    /// The text, with "…" in place of the key.
    QString Redacted(QString text) const;

private:
    QByteArray m_key;
    QStringList m_origins;
};
