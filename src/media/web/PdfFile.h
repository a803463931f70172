#pragma once

#include "platform/Task.h"

#include <QImage>

class PdfDocument;

/// An open PDF document. Copies share it, and a default-constructed one has no pages.
class PdfFile
{
public:
    static Result<PdfFile> FromData(const QByteArray& data);

    /// Height over width of each page.
    QList<double> PageShapes() const { return m_pageShapes; }
    /// Draws a page, on a clear ground, on a worker thread.
    Task<QImage> Render(int page, int width) const;

private:
    std::shared_ptr<PdfDocument> m_document;
    QList<double> m_pageShapes;
};
