#include "media/web/PdfPage.h"

void PdfPage::SetWidth(int width)
{
    m_width = width;
    StopAllCoroutines();
    if (IsActive())
        StartCoroutine(Draw());
}

Routine PdfPage::Draw()
{
    // The width may change several times before the layout settles.
    co_await NextFrame();
    m_image = (co_await browser->Pdf().Render(page, m_width)).value_or({});
    emit imageChanged();
}
