/*
 * Answers the app's REST calls: announcements for a GET, and otherwise the contact form or a
 * change of the account's address or password. The changes identify the account by its token
 * first. A change of address spans account and documents in one transaction, while the contact
 * form counts its messages under a mutex and leaves each as a file in the outbox.
 */
#include "local_services/RestApi.h"

#include "platform/mail/Mailer.h"

#include <QDir>
#include <QFile>

namespace local {

RestApi::RestApi(Sqlite& sqlite, Accounts& accounts, Documents& documents, const DemoContent& demo,
                 QString outbox)
    : m_sqlite(sqlite), m_accounts(accounts), m_documents(documents), m_demo(demo),
      m_outbox(std::move(outbox))
{
}

Result<Reply> RestApi::Answer(const Call& call)
{
    if (call.method == "GET") {
        if (call.path != m_paths.noticesPath && call.path != m_paths.bannersPath)
            return NoSuchEndpoint();
        return Reply::JsonArray(m_demo.Announcements(call.path));
    }
    // Comes before the token is looked at, so the form works without an account.
    if (call.path == m_paths.contactPath)
        return Contact(call);
    if (call.path != m_paths.updateEmailPath && call.path != m_paths.updatePasswordPath)
        return NoSuchEndpoint();

    const auto account = m_accounts.Identify(call.token);
    if (!account)
        return account.error();
    if (call.path == m_paths.updateEmailPath)
        return ChangeEmail(*account, call.FormField("email_user"));
    if (const auto changed = m_accounts.ChangePassword(*account, call.FormField("password_user")); !changed)
        return changed.error();
    return Reply::Json({});
}

Result<Reply> RestApi::ChangeEmail(const Account& account, const QString& email)
{
    // Account and documents change together: a return or an exception before Commit undoes both
    // when this is destroyed.
    Sqlite::Transaction transaction(m_sqlite);
    // An address that is taken becomes a 409; other errors pass through as they are.
    if (const auto changed = m_accounts.ChangeEmail(account, email); !changed)
        return changed.error().message == "EMAIL_EXISTS" ? Refusal(409, "EMAIL_EXISTS") : changed.error();

    // The address is what links the children to their adult. The app finds them by it as it was typed.
    for (DocumentSnapshot user : m_documents.List("Users")) {
        // The account was read before the change, so its email is still the old address. Only the
        // document's side is lowered here, so the account's must be in lower case already.
        if (user["email"].ToText().toLower() != account.email)
            continue;
        user.fields["email"] = email;
        m_documents.Put("Users/" + user.id, user.fields);
    }
    transaction.Commit();
    return Reply::Json({});
}

qsizetype RestApi::ContactMailsWaiting() const
{
    // The app's own mails (a sign-up's welcome, a teacher's export) wait there too, and are not the form's to
    // count: only those to the contact address are.
    const QByteArray recipient = QByteArray("\r\nTo: ") + contactAddress + "\r\n";
    qsizetype waiting = 0;
    for (const QFileInfo& mail : QDir(m_outbox).entryInfoList({"*.eml"}, QDir::Files)) {
        QFile file(mail.filePath());
        constexpr qint64 headLength = 4096;
        if (file.open(QIODevice::ReadOnly)) {
            // The break put in front lets a "To" on the file's first line match the same pattern
            // as one further down.
            const QByteArray start = "\r\n" + file.read(headLength);
            const qsizetype headEnd = start.indexOf("\r\n\r\n");
            // Keeps the first break of the blank line, so that a "To" at the end of the head still
            // has its "\r\n", and drops the body, where the same words would be no header. For
            // "\r\nTo: a\r\n\r\nhi" the blank line is found at 7, and the first 9 bytes stay.
            // Without one in the bytes read, all of them are searched.
            waiting += (headEnd < 0 ? start : start.left(headEnd + 2)).contains(recipient);
        }
    }
    return waiting;
}

Result<Reply> RestApi::Contact(const Call& call)
{
    const Mail mail{.to = call.FormField("email_destinataire"),
                    .subject = call.FormField("objet"),
                    .body = call.FormField("message"),
                    .isHtml = true};
    // The form names its recipient itself, so any other address is refused before a mail is
    // written.
    if (mail.to != contactAddress || mail.body.isEmpty())
        return Refusal(400, "A message has a text and goes to the contact address");
    if (mail.body.size() > longestMessage || mail.subject.size() > longestSubject)
        return Refusal(413, "The message is too long");

    // Held until the time is noted: otherwise two messages at once could both count four before
    // them, and six would pass.
    const std::scoped_lock lock(m_mutex);
    const QDateTime now = QDateTime::currentDateTime();
    // Forgets what was sent 600 seconds ago or earlier; a message of 599 seconds ago still counts.
    m_sent.removeIf([&](const QDateTime& sent) { return sent.secsTo(now) >= rateWindowSeconds; });
    if (m_sent.size() >= messagesPerWindow)
        return Refusal(429, "TOO_MANY_ATTEMPTS_TRY_LATER : Too many messages for now");
    if (ContactMailsWaiting() >= outboxSize)
        return Refusal(507, "The outbox is full");
    if (const auto file = Mailer::WriteToOutbox(mail, m_outbox, now); !file)
        return file.error();
    // Noted after the write, so a message that failed does not use up one of the five.
    m_sent << now;
    // 202: taken, but it has not left the device.
    return Reply::Json({}, 202);
}

} // namespace local
