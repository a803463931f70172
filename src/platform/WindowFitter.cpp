#include "platform/WindowFitter.h"

#include "platform/Log.h"
#include "platform/WindowFit.h"

void WindowFitter::Awake()
{
    m_window = Item()->window();
    connect(m_window, &QWindow::screenChanged, this, &WindowFitter::Follow);
    Follow(m_window->screen());
}

void WindowFitter::Follow(QScreen* screen)
{
    disconnect(m_screenArea);
    if (!screen)
        return;
    m_screenArea = connect(screen, &QScreen::availableGeometryChanged, this, &WindowFitter::Fit);
    Fit();
}

void WindowFitter::Fit()
{
    const QRect area = m_window->screen()->availableGeometry();
    const QRect now = m_window->geometry();
    const QRect fitted = WindowFit::OnScreen(now, area, m_window->frameMargins());
    if (fitted == now)
        return;
    qCInfo(logPlatform) << "The window takes" << fitted << "of the screen's available" << area;
    m_window->setGeometry(fitted);
}
