#pragma once

#include "cloud/JsonCall.h"
#include "cloud/firestore/FieldValue.h"
#include "platform/Deployment.h"
#include "support/PeerProcess.h"

/// The official Firestore, Authentication and Storage emulators, empty and with the shipped rules on.
class Emulators
{
public:
    Emulators() : m_said(m_process.NextLine(240)), m_ports(QJsonDocument::fromJson(m_said)) {}

    bool AreRunning() const { return !m_ports.isNull(); }
    /// They cannot run on this machine, and it is not one that must have them.
    bool MayBeSkipped()
    {
        constexpr int unavailable = 77;
        return !AreRunning() && m_process.Finish() == unavailable && qgetenv("CI") != "true";
    }
    /// Why they are not running.
    std::string Reason() const { return m_said.toStdString(); }

    Deployment::Firebase Project() const
    {
        return {"demo-pavira",
                "any-key",
                "demo-pavira.appspot.com",
                Origin("auth") + "/identitytoolkit.googleapis.com",
                Origin("auth") + "/securetoken.googleapis.com",
                Origin("firestore"),
                Origin("storage")};
    }

    /// Writes a document as the authoring tool would, past the rules.
    auto Put(const QString& path, const Fields& fields) const
    {
        const QString documents =
            Origin("firestore") + "/v1/projects/demo-pavira/databases/(default)/documents/";
        HttpRequest request = JsonCall::Post(documents + QUrl::toPercentEncoding(path, "/"),
                                             {{"fields", FieldValue::FieldsToWire(fields)}});
        request.method = "PATCH";
        request.headers.emplace_back("Authorization", "Bearer owner");
        return JsonCall::Send(request);
    }

private:
    QString Origin(const char* name) const
    {
        return "http://127.0.0.1:" + QString::number(m_ports[name].toInt());
    }

    PeerProcess m_process{SUPPORT_FOLDER "/../emulators/start"};
    QByteArray m_said;
    QJsonDocument m_ports;
};
