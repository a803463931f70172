#pragma once

#include "platform/Behaviour.h"

/// Holds a web view that takes the whole screen, without the browser's frame. `WebViewVideosView` shows it.
class WebViewVideos : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool isPopup READ IsPopup NOTIFY changed)

public:
    using Behaviour::Behaviour;

    /// Null in a scene without one.
    static WebViewVideos* Instance();

    Q_INVOKABLE void NewWebView(const QString& url);
    Q_INVOKABLE void HideCurrentWebView();
    /// Gives the view the pop-up style, which has a close button.
    Q_INVOKABLE void SetFullScreen();
    /// The view reports on its loading.
    Q_INVOKABLE void OnLoading(bool finished) const;

    bool IsShown() const { return m_shown; }
    bool IsPopup() const { return m_popup; }

signals:
    void changed();
    void pageRequested(const QUrl& address);

private:
    void Report(const char* event) const;

    QUrl m_address;
    bool m_shown = false;
    bool m_popup = false;
};
