/*
 * Turns the outcome of a request into a text and shows it on the success or the error panel. An
 * error also remembers its request, so that `Retry` can send it again; a success leaves the
 * remembered request and the error text alone.
 */
#include "accounts/requests/HttpResponseCodeHandler.h"

#include "accounts/Log.h"
#include "localisation/LanguageManager.h"

#include <QCoreApplication>

void HttpResponseCodeHandler::HandleError(const HttpResponseCode& pHttpResponseCode, Request* pRequest)
{
    const auto& entry = pHttpResponseCode;
    if (!entry.shouldWarn)
        return;
    const auto& texts = LanguageManager::Get();
    const QString text = entry.message.isEmpty()
                             ? texts.GetText("unknown_error", {QString::number(entry.code)})
                             : texts.GetText(entry.message);
    if (entry.isSuccess) {
        m_successText = text;
    } else {
        m_currentRequest = pRequest;
        m_errorText = text;
        m_canRetry = entry.canRetry;
        m_canQuit = entry.canQuit;
    }
    emit changed();
    if (!successPanel || !errorPanel)
        emit panelsNeeded();
    // Read again after `panelsNeeded`, whose handlers may just have set the panels.
    if (auto* panel = entry.isSuccess ? successPanel : errorPanel)
        panel->Show(true);
    else
        qCCritical(logAccounts) << "The response panels could not be built to say" << text;
}

void HttpResponseCodeHandler::NetworkError(Request* pRequest)
{
    HttpResponseCode entry;
    entry.message = "network_error";
    // No status came, so the entry is made up here and both ways out are offered.
    entry.canQuit = entry.canRetry = true;
    HandleError(entry, pRequest);
}

void HttpResponseCodeHandler::Retry()
{
    Back();
    // The pointer is emptied before the request is resent, so a second tap resends nothing and a
    // new failure can store itself. It is also null if the request has been destroyed.
    if (const auto request = std::exchange(m_currentRequest, nullptr))
        request->Retry();
}

void HttpResponseCodeHandler::Quit()
{
    QCoreApplication::quit();
}
