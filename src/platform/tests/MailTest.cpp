/*
 * Sends mail to a local SMTP server and checks what arrives, what is refused and what goes to the
 * outbox. The tests choose the account through the shared Deployment, which the mailer consults
 * when it sends.
 */
#include "platform/Files.h"
#include "platform/mail/Mailer.h"
#include "support/PlatformTest.h"
#include "support/SmtpServer.h"

#include <QJsonArray>

namespace {

using MailTest = PlatformTest;

// In SMTP a line with a lone dot ends the message, so "Fin" arrives just when such dots are
// escaped on the way.
const Mail greeting{"dana@example.org", "Confirmation d'inscription !", "Merci à vous.\n.\nFin"};

TEST_F(MailTest, AHebrewAttachmentArrivesIntactAndNoTextAddsAHeader)
{
    SmtpServer server;
    Deployment::Get().smtp = server.account;
    const QString name = "כיתת \"הקשת\" – résultats de l'année 5787; très complets";
    // Holds what a transfer could spoil: a byte order mark, mixed line ends, lines that begin with
    // a dot, and a length that needs many lines of base64.
    const QByteArray csv = "\xEF\xBB\xBF" + QByteArray("שם,Prénom\r\n.כהן,Noé\n").repeated(400);

    const auto sent = Await(Mailer::Send({"dana@example.org",
                                          name + "\r\nBcc: x@evil.test",
                                          "",
                                          {{name + "\r\nBcc: y.csv", "text/csv", csv}}}));
    ASSERT_TRUE(sent) << sent.error().message.toStdString();
    EXPECT_FALSE(sent->IsInOutbox());
    const QJsonValue mail = server.NextMail();
    EXPECT_EQ(mail["recipients"].toArray(), QJsonArray{"dana@example.org"});
    EXPECT_FALSE(mail["headers"].toArray().contains("Bcc"));
    // The line break became a space, so the text after it stays part of the subject and starts no
    // header.
    EXPECT_EQ(mail["subject"].toString(), name + " Bcc: x@evil.test");
    EXPECT_EQ(mail["attachments"][0]["name"].toString(), name + " Bcc: y.csv");
    EXPECT_EQ(mail["attachments"][0]["type"].toString(), "text/csv");
    EXPECT_TRUE(QByteArray::fromBase64(mail["attachments"][0]["base64"].toString().toLatin1()) == csv);

    // A bad recipient is refused and not repaired: line breaks, a second address smuggled in by
    // brackets, and no address at all.
    for (const char* to : {"a@b.test\r\nBcc: x@evil.test", "a@b.test\n", "a@b.test>,<x@evil.test", ""})
        EXPECT_FALSE(Await(Mailer::Send({to, "Hello"}))) << to;

    ASSERT_TRUE(Await(Mailer::Send(greeting)));
    // Had one of the refused mails been delivered, it would be next in line here instead of the
    // greeting.
    EXPECT_EQ(server.NextMail()["body"].toString(), greeting.body);
}

TEST_F(MailTest, NothingIsSentWithoutATrustedServerAndTheRightPassword)
{
    const SmtpServer secure;
    const SmtpServer plain(SmtpServer::Plain);
    // Two of these copies of the working account lose their trust in the server, by a missing
    // authority file or by a host name the certificate does not cover; the third has a wrong
    // password.
    Deployment::Smtp untrusted = secure.account, misnamed = secure.account, wrongPassword = secure.account;
    untrusted.caFile.clear();
    misnamed.host = "127.0.0.1";
    wrongPassword.password = "guessed";

    const std::pair<Deployment::Smtp, std::string> cases[] = {{untrusted, "certificate"},
                                                              {misnamed, "certificate"},
                                                              {plain.account, "SSL level"},
                                                              {wrongPassword, "Login denied"}};
    for (const auto& [account, reason] : cases) {
        Deployment::Get().smtp = account;
        const auto sent = Await(Mailer::Send(greeting));
        ASSERT_FALSE(sent) << reason;
        // The text tells which check failed, so an account cannot pass the test by failing for
        // another reason.
        EXPECT_THAT(sent.error().message.toStdString(), testing::HasSubstr(reason));
    }
}

TEST_F(MailTest, WithNoAccountTheMailWaitsInTheOutbox)
{
    const auto sent = Await(Mailer::Send(greeting));
    // This test sets no account; the send still succeeds, and the result names the file that holds
    // the mail.
    ASSERT_TRUE(sent && sent->IsInOutbox());
    EXPECT_TRUE(Files::Read(sent->outboxFile).value_or({}).contains("To: dana@example.org\r\n"));
}

} // namespace
