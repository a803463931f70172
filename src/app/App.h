#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

class SceneStage;

/// The app's window and all that lives in it. It needs a `Platform`, which must outlive it.
class App
{
public:
    App();
    ~App();

    /// Null when the interface could not be loaded.
    QQuickWindow* Window() const { return m_window.get(); }

private:
    void ReportReadiness(SceneStage* stage);
    void SetIcon();

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    bool m_ready = false;
};
