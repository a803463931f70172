#pragma once

#include "platform/Task.h"
#include "platform/mail/Mail.h"

struct MailDelivery {
    /// Set when the mail did not leave the device, for want of an SMTP account. Tell the user so.
    QString outboxFile;

    bool IsInOutbox() const { return !outboxFile.isEmpty(); }
};

namespace Mailer {

/// Hands the mail to the deployment's SMTP server, on a worker thread. The login follows STARTTLS and a valid
/// certificate, or nothing is sent. With no account, the mail is written to the outbox.
Task<MailDelivery> Send(Mail mail);

bool HasAccount();
QString OutboxFolder();
/// Writes an .eml file into the folder and gives its path. Any thread may call it.
Result<QString> WriteToOutbox(const Mail& mail, const QString& folder, const QDateTime& date);

} // namespace Mailer
