#pragma once

#include "accounts/requests/Request.h"
#include "foundation/ServiceLocator.h"
#include "ui/effects/FadeEffect.h"

/// The scene's service that tells the user how a `Request` ended. `ResponsePanels` shows it, and builds its
/// panels the first time there is something to tell (`panelsNeeded`).
class HttpResponseCodeHandler : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* successPanel MEMBER successPanel NOTIFY panelsChanged)
    Q_PROPERTY(FadeEffect* errorPanel MEMBER errorPanel NOTIFY panelsChanged)
    Q_PROPERTY(QString successText MEMBER m_successText NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER m_errorText NOTIFY changed)
    Q_PROPERTY(bool canRetry MEMBER m_canRetry NOTIFY changed)
    Q_PROPERTY(bool canQuit MEMBER m_canQuit NOTIFY changed)

public:
    using Behaviour::Behaviour;

    void HandleError(const HttpResponseCode& pHttpResponseCode, Request* pRequest);
    void NetworkError(Request* pRequest);

    Q_INVOKABLE void Retry();
    Q_INVOKABLE void Back()
    {
        if (errorPanel)
            errorPanel->Show(false);
    }
    Q_INVOKABLE void Quit();

    /// Null until there is something to tell.
    FadeEffect* successPanel = nullptr;
    FadeEffect* errorPanel = nullptr;

signals:
    void changed();
    void panelsChanged();
    /// A panel must show but has not been built: the scene builds both before this returns.
    void panelsNeeded();

protected:
    void Awake() override { ServiceLocator::AddService<HttpResponseCodeHandler>(this); }

private:
    /// The one that the error panel speaks of.
    QPointer<Request> m_currentRequest;
    QString m_successText;
    QString m_errorText;
    bool m_canRetry = false;
    bool m_canQuit = false;
};
