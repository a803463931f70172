#pragma once

#include "platform/Deployment.h"
#include "support/PeerProcess.h"

#include <QJsonObject>

/// A real mail server on 127.0.0.1, with a certificate of its own and a login.
class SmtpServer
{
public:
    enum Security { StartTls, Plain };

    explicit SmtpServer(Security security = StartTls)
        : m_process("/usr/bin/python3",
                    {SUPPORT_FOLDER "/smtp_server.py", security == StartTls ? "starttls" : "plain"})
    {
        const auto ready = QJsonDocument::fromJson(m_process.NextLine(30));
        if (ready.isNull())
            throw std::runtime_error("The mail server did not start");
        account = {"localhost", ready["port"].toInt(), ready["login"].toString(),
                   ready["password"].toString(), ready["certificate"].toString()};
    }

    /// The next mail as Python's parser reads it: "recipients", "headers" (their names), "subject", "body"
    /// and "attachments", each with "name", "type" and "base64".
    QJsonValue NextMail() { return QJsonDocument::fromJson(m_process.NextLine(30)).object(); }

    /// For `Deployment::smtp`.
    Deployment::Smtp account;

private:
    PeerProcess m_process;
};
