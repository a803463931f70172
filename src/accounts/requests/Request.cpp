/*
 * Sends one prepared request and reports how it ended. `Prepare` stores the data, `Send` builds
 * the HTTP request from it and starts `Exchange`, and `Treat` matches the status against the
 * expected responses and emits the signals. The data outlives the sending, which is what lets
 * `Retry` repeat it. A failure without a status goes to the response handler as a network error
 * instead.
 */
#include "accounts/requests/Request.h"

#include "accounts/Log.h"
#include "accounts/requests/HttpResponseCodeHandler.h"
#include "cloud/FirebaseSetup.h"

namespace {

constexpr int unauthorised = 401;

Task<HttpResponse> SendAsAdult(HttpRequest request)
{
    const auto token = co_await FirebaseSetup::auth->IdToken();
    // Passed on unchanged, so that `Exchange` reports a network error.
    if (!token && token.error().kind == Error::Kind::Connection)
        co_return token.error();
    // Any other token failure is dressed as a 401 answer, so the endpoint's own entry for 401
    // decides what the user is told.
    if (!token)
        co_return Error{token.error().message, Error::Kind::HttpStatus, unauthorised};
    request.headers.emplace_back("Authorization", "Bearer " + token->toUtf8());
    co_return co_await Http::Send(request);
}

} // namespace

void Request::Prepare(const QString& pData)
{
    // The whole value is replaced, so no form fields remain from an earlier call; `Build` picks
    // the body's format by their presence.
    m_requestData = RequestData{.data = pData};
    m_prepared = true;
}

void Request::Prepare(const FormFields& pData)
{
    m_requestData = RequestData{.dico = pData};
    m_prepared = true;
}

void Request::Send()
{
    if (m_busy)
        return;
    // Each `Prepare` pays for one `Send`. A call made while busy returns earlier and leaves the
    // preparation in place.
    if (!std::exchange(m_prepared, false)) {
        qCCritical(logAccounts).noquote() << method << ": nothing was prepared";
        return;
    }
    // One form field with a name such as "new_password" is enough to keep the answer out of the
    // log.
    const bool secret =
        std::ranges::any_of(m_requestData->dico.value_or(FormFields()),
                            [](const auto& field) { return field.first.contains("password"); });
    StartCoroutine(Exchange(Build(), secret));
}

void Request::Retry()
{
    // A GET has no body and may be repeated with empty text; a POST or PUT needs form fields or
    // text. Testing `m_requestData` first keeps an empty optional from being read.
    m_prepared = m_requestData && (type == GET || m_requestData->dico || !m_requestData->data.isEmpty());
    if (m_prepared)
        Send();
    else
        qCCritical(logAccounts, "<color=#000080ff><b>%s : </b></color>something went wrong when retrying",
                   qUtf8Printable(method));
}

void Request::RemoveAllListener()
{
    disconnect(this, &Request::RequestSuccess, nullptr, nullptr);
    disconnect(this, &Request::RequestFail, nullptr, nullptr);
}

HttpRequest Request::Build() const
{
    HttpRequest request{.url = (url.isEmpty() ? Deployment::Get().rest.baseUrl : url) + method,
                        .timeout = double(timeOut)};
    if (type == GET)
        return request;

    // The optional is filled by now: `Send` gets here only after a `Prepare`.
    const auto& [text, fields] = *m_requestData;
    request.method = type == PUT ? "PUT" : "POST";
    request.headers.emplace_back("Content-Type",
                                 fields ? "application/x-www-form-urlencoded" : "application/json");
    if (fields)
        request.body = Http::FormBody(*fields);
    else
        request.body = (type == PUT ? text : Http::EscapeQueryValue(text)).toUtf8();
    return request;
}

Routine Request::Exchange(HttpRequest request, bool secret)
{
    SetBusy(true);
    auto sending = authenticated ? SendAsAdult(request) : Http::Send(request);
    const auto response = co_await std::move(sending);
    // Cleared before the signals go out, since `Send` ignores calls while busy and a listener may
    // want to send again.
    SetBusy(false);

    const int status = response ? response->status : response.error().status;
    qCInfo(logAccounts) << status;
    // An error that carries a status is still an answer: a 404 goes to `Treat` with its body, to
    // be looked up like any other.
    if (response || response.error().kind == Error::Kind::HttpStatus) {
        Treat(status, response ? response->body : response.error().body, secret);
        co_return;
    }
    // Neither the success nor the fail signals are emitted on this path; the panel's retry carries
    // on from here.
    ServiceLocator::GetService<HttpResponseCodeHandler>()->NetworkError(this);
    m_receivedData = "error";
    qCWarning(logAccounts).noquote() << method << ':' << response.error();
}

void Request::Treat(int status, const QByteArray& body, bool secret)
{
    const auto entry = std::ranges::find(m_responsesCode, status, &HttpResponseCode::code);
    const bool expected = entry != m_responsesCode.end();
    if (expected)
        ServiceLocator::GetService<HttpResponseCodeHandler>()->HandleError(**entry, this);

    // A status that isn't listed counts as a failure, even a 200, and shows no panel.
    if (expected && (*entry)->isSuccess) {
        if (!body.isEmpty())
            m_receivedData = QString::fromUtf8(body);
        emit requestSuccess();
        emit RequestSuccess();
    } else {
        m_receivedData = "error";
        emit requestFail();
        emit RequestFail();
    }
    // The answer to a password may repeat it.
    qCInfo(logAccounts, "<color=#000080ff><b>%s : </b></color>%d -> %s", qUtf8Printable(method), status,
           secret ? "(hidden)" : qUtf8Printable(m_receivedData));
}

void Request::SetBusy(bool busy)
{
    // Touched only on a real change, so disabling an idle request doesn't hide a panel that
    // something else is showing.
    if (loadingPanel && busy != m_busy)
        loadingPanel->setVisible(busy);
    Assign(m_busy, busy, &Request::busyChanged);
}
