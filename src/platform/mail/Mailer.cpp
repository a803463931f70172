/*
 * Sends a mail over SMTP with libcurl, or writes it to a folder when no server is configured.
 * `Send` chooses by `HasAccount`; for SMTP it encodes the message first, then passes copies to
 * `Submit`, which makes one blocking transfer on a worker thread. Success gives a `MailDelivery`
 * either way, with a path only from the outbox.
 */
#include "platform/mail/Mailer.h"

#include "platform/Background.h"
#include "platform/Clock.h"
#include "platform/Deployment.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/mail/CurlLibrary.h"

#include <QBuffer>
#include <QUuid>

namespace {

constexpr long connectLimitSeconds = 15;
// Covers the whole transfer, the time to connect included.
constexpr long sendLimitSeconds = 60;

// Curl calls this for each chunk of the upload. The buffer keeps the position between calls, and
// the 0 that it gives at its end tells curl that the message is complete.
size_t ReadMessage(char* into, size_t size, size_t count, void* message)
{
    return size_t(static_cast<QBuffer*>(message)->read(into, qint64(size * count)));
}

Result<MailDelivery> Submit(const Deployment::Smtp& account, const QString& to, QByteArray message)
{
    const CurlLibrary* const lib = CurlLibrary::Get();
    if (!lib)
        return Error{"Cannot start the mail client: libcurl is missing"};
    // Curl keeps the list by pointer, not as a copy. Declared before the handle, it is freed after
    // it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        lib->slist_append(nullptr, qUtf8Printable('<' + to + '>')), lib->slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(lib->easy_init(), lib->easy_cleanup);
    if (!curl || !recipients)
        return Error{"Cannot start the mail client"};

    QBuffer source(&message);
    source.open(QIODevice::ReadOnly);

    // An option that is not taken must not leave a weaker connection behind.
    CURLcode status = CURLE_OK;
    // Curl reads the value as a variadic argument, so a number must be exactly a long: hence the
    // casts. It copies the strings, so the temporaries may end with each statement, but the
    // recipients and the buffer must outlive the transfer.
    const auto set = [&](CURLoption option, auto value) {
        if (status == CURLE_OK)
            status = lib->easy_setopt(curl.get(), option, value);
    };
    set(CURLOPT_URL, qUtf8Printable("smtp://" + account.host));
    set(CURLOPT_PORT, long(account.port));
    set(CURLOPT_PROXY, "");
    set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // With no file named, curl keeps its default certificate authorities.
    if (!account.caFile.isEmpty())
        set(CURLOPT_CAINFO, qUtf8Printable(account.caFile));
    set(CURLOPT_USERNAME, qUtf8Printable(account.sender));
    set(CURLOPT_PASSWORD, qUtf8Printable(account.password));
    set(CURLOPT_MAIL_FROM, qUtf8Printable('<' + account.sender + '>'));
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, &ReadMessage);
    set(CURLOPT_READDATA, &source);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, connectLimitSeconds);
    set(CURLOPT_TIMEOUT, sendLimitSeconds);

    // Skipped after a refused option, whose error is then the one reported.
    if (status == CURLE_OK)
        status = lib->easy_perform(curl.get());
    if (status != CURLE_OK)
        return Error{QString("The mail was not sent: ") + lib->easy_strerror(status)};
    return MailDelivery{};
}

} // namespace

Task<MailDelivery> Mailer::Send(Mail mail)
{
    if (!HasAccount()) {
        const auto file = WriteToOutbox(mail, OutboxFolder(), Clock::Get().Now());
        if (!file)
            co_return file.error();
        co_return MailDelivery{*file};
    }

    // A copy, like all that the lambda below captures, so the worker thread reads neither the
    // shared deployment nor this coroutine's frame.
    const Deployment::Smtp account = Deployment::Get().smtp;
    const auto message = mail.Encode(account.sender, Clock::Get().Now());
    if (!message)
        co_return message.error();
    co_return co_await RunInBackground<MailDelivery>(
        [account, to = mail.to, message = *message] { return Submit(account, to, message); });
}

bool Mailer::HasAccount()
{
    // An empty host is the one sign that there is no account.
    return !Deployment::Get().smtp.host.isEmpty();
}

QString Mailer::OutboxFolder()
{
    return Platform::Get().folders().data + "/outbox";
}

Result<QString> Mailer::WriteToOutbox(const Mail& mail, const QString& folder, const QDateTime& date)
{
    // With no account to name a sender, a fixed one stands in. The recipient is still checked, so
    // a bad address fails here as it does over SMTP.
    const auto message = mail.Encode("pavira@localhost", date);
    if (!message)
        return message.error();

    // The names sort by time, 14:03:07 giving "140307", and eight random hex digits keep mails of
    // the same second apart.
    const QString file = folder + date.toString("/yyyyMMdd-HHmmss-") +
                         QUuid::createUuid().toString(QUuid::Id128).left(8) + ".eml";
    if (const auto written = Files::Write(file, *message); !written)
        return written.error();
    qCInfo(logPlatform).noquote() << "No SMTP account: the mail was written to" << file;
    return file;
}
