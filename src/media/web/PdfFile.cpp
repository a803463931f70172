/*
 * Opens a document, measures its pages once, and draws them on worker threads from a shared
 * handle.
 */
#include "media/web/PdfFile.h"

#include "media/web/PdfDocument.h"
#include "platform/Background.h"

namespace {
/// What any graphics chip takes as one texture.
constexpr int longestSide = 4096;
} // namespace

Result<PdfFile> PdfFile::FromData(const QByteArray& data)
{
    auto opened = PdfDocument::Open(data);
    if (!opened)
        return opened.error();

    // The last to let go may be a worker thread.
    PdfFile file;
    // The deleter passes the deletion to the application object's thread, whichever thread drops
    // the last copy.
    file.m_document.reset(opened->release(), [](PdfDocument* document) {
        QMetaObject::invokeMethod(qApp, [document] { delete document; });
    });
    for (int page = 0; page < file.m_document->PageCount(); ++page) {
        const QSizeF size = file.m_document->PagePointSize(page);
        // A page of 200 by 300 gives 1.5; one without a size counts as square, which avoids
        // dividing by zero.
        file.m_pageShapes << (size.isEmpty() ? 1 : size.height() / size.width());
    }
    if (file.m_pageShapes.isEmpty())
        return Error{"The PDF document cannot be read", Error::Kind::DataProcessing};
    return file;
}

Task<QImage> PdfFile::Render(int page, int width) const
{
    // Width 4096 with shape 2 asks for 4096 by 8192 and is scaled to 2048 by 4096. An unknown page
    // has shape 0, so its size is empty and the result is a null image.
    QSize size = QSizeF(width, width * m_pageShapes.value(page)).toSize();
    if (std::max(size.width(), size.height()) > longestSide)
        size.scale(longestSide, longestSide, Qt::KeepAspectRatio);
    return RunInBackground<QImage>([document = m_document, page, size]() -> Result<QImage> {
        return size.isEmpty() ? QImage() : document->Render(page, size);
    });
}
