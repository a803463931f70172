#include "media/videos/ScrubControls.h"

// A description that its screen keeps hidden, because it is empty, stays so.
void ScrubControls::ShowHideFullScreen()
{
    if (descriptionContainer && (m_hidDescription || descriptionContainer->isVisible())) {
        m_hidDescription = !m_hidDescription;
        descriptionContainer->setVisible(!m_hidDescription);
    }
}

void ScrubControls::OnDisable()
{
    if (m_hidDescription)
        ShowHideFullScreen();
}
