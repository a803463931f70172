/*
 * Refits the window when something that decides its place changes. `Awake` subscribes to the
 * window's screen changes and events, then calls `Follow`, which ties `Fit` to the current
 * screen's area and runs it at once. `Fit` moves the window only when `WindowFit` gives another
 * rectangle.
 */
#include "platform/WindowFitter.h"

#include "platform/Log.h"
#include "platform/WindowFit.h"

void WindowFitter::Awake()
{
    m_window = Item() ? Item()->window() : nullptr;
    if (!m_window) {
        qCWarning(logPlatform) << "A window fitter stands in no window, and fits none";
        return;
    }
    connect(m_window, &QWindow::screenChanged, this, &WindowFitter::Follow);
    m_window->installEventFilter(this);
    Follow(m_window->screen());
}

bool WindowFitter::eventFilter(QObject* watched, QEvent* event)
{
    // Until the window is first shown its frame is unknown, so the fit as it opens may have let the title bar
    // stick out past the area.
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
        // Taken off at the first expose, so that later ones don't refit the window.
        m_window->removeEventFilter(this);
        Fit();
    }
    // False lets the window handle the event as usual.
    return false;
}

void WindowFitter::Follow(QScreen* screen)
{
    // Without this, area changes of a screen that the window has left would still refit it.
    disconnect(m_screenArea);
    if (!screen)
        return;
    m_screenArea = connect(screen, &QScreen::availableGeometryChanged, this, &WindowFitter::Fit);
    Fit();
}

void WindowFitter::Fit()
{
    if (!m_window->screen() || m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect area = m_window->screen()->availableGeometry();
    const QRect now = m_window->geometry();
    const QRect fitted = WindowFit::OnScreen(now, area, m_window->frameMargins());
    if (fitted == now)
        return;
    qCInfo(logPlatform) << "The window takes" << fitted << "of the screen's available" << area;
    m_window->setGeometry(fitted);
}
