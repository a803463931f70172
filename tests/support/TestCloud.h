#pragma once

#include "cloud/FirebaseSetup.h"
#include "local_services/LocalServices.h"
#include "support/PlatformTest.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const Fields& fields, std::ostream* out)
{
    *out << local::Documents::ToText(fields).toStdString();
}
QT_END_NAMESPACE

inline void PrintTo(const FieldValue& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

/// The local services for one test, with `Deployment` and `FirebaseSetup` pointed at them. Make it a member
/// of any fixture. They keep running through a `Restart`, after which the clients are new and nobody is
/// signed in.
class TestCloud
{
public:
    enum Content { Empty, Demo };
    enum Clients { MadeHere, MadeByTheApp };

    static constexpr auto adultEmail = "parent@example.org";
    static constexpr auto adultPassword = "secret-password";

    explicit TestCloud(Content content = Empty, Clients clients = MadeHere);
    ~TestCloud();
    Q_DISABLE_COPY_MOVE(TestCloud)

    /// Opens an account with `adultPassword`, and its `Users` document, unless it is there. Gives its id.
    QString AddAdult(const QString& email = adultEmail, const QString& type = "parent");
    /// The same, and signs the clients in as that adult. `Requests` starts afresh.
    QString SignIn(const QString& email = adultEmail, const QString& type = "parent");

    // Straight to the stores: these make no request and meet no fault.
    void Put(const QString& path, const Fields& fields) { services().documents().Put(path, fields); }
    /// With the fields as plain JSON.
    void PutJson(const QString& path, const QByteArray& json);
    DocumentSnapshot Read(const QString& path) { return services().documents().Read(path); }
    QuerySnapshot List(const QString& collection) { return services().documents().List(collection); }
    void PutFile(const QString& path, const QByteArray& content, const QByteArray& contentType = {});
    /// Empty when there is no such file.
    QByteArray ReadFile(const QString& path) { return services().bucket().Read(path).value_or({}).body; }
    QStringList UploadedFiles() { return services().bucket().List(); }
    /// The mails that wait in the outbox, as they would travel.
    QByteArrayList Outbox() const;

    void SetLatency(int milliseconds) { m_faults->SetLatency(milliseconds); }
    /// Counted from 1, from now. A write is tried again after a 503; a 403 fails it for good.
    void FailRequest(int nth, int status = 503) { m_faults->FailRequest(nth, status); }
    /// The same for that request and every one after it, until `Reset`.
    void FailFrom(int nth, int status) { m_faults->FailFrom(nth, status); }
    void SetDown(bool down) { m_faults->SetDown(down); }
    /// "<method> <path> <body>" of each.
    QStringList Requests() const { return m_faults->Requests(); }
    /// Forgets the requests so far, and ends all faults.
    void Reset() { m_faults->Reset(); }

    LocalServices& services() { return *m_services; }
    const LocalServices& services() const { return *m_services; }

private:
    void Join() const;

    Clients m_clients;
    std::shared_ptr<local::Faults> m_faults = std::make_shared<local::Faults>();
    std::shared_ptr<LocalServices> m_services;
};
