#include "media/web/PdfFile.h"

#include "platform/Background.h"

#include <QBuffer>
#include <QPdfDocument>

namespace {
/// What any graphics chip takes as one texture.
constexpr int longestSide = 4096;
} // namespace

Result<PdfFile> PdfFile::FromData(const QByteArray& data)
{
    const auto bytes = std::make_shared<QBuffer>();
    bytes->setData(data);
    bytes->open(QIODevice::ReadOnly);

    // The last to let go may be a worker thread. The bytes must outlive the document.
    PdfFile file;
    file.m_document.reset(new QPdfDocument(nullptr), [bytes](QPdfDocument* document) {
        QMetaObject::invokeMethod(qApp, [bytes, document] { delete document; });
    });
    file.m_document->load(bytes.get());
    for (int page = 0; page < file.m_document->pageCount(); ++page) {
        const QSizeF size = file.m_document->pagePointSize(page);
        file.m_pageShapes << (size.isEmpty() ? 1 : size.height() / size.width());
    }
    if (file.m_pageShapes.isEmpty())
        return Error{"The PDF document cannot be read", Error::Kind::DataProcessing};
    return file;
}

Task<QImage> PdfFile::Render(int page, int width) const
{
    QSize size = QSizeF(width, width * m_pageShapes.value(page)).toSize();
    if (std::max(size.width(), size.height()) > longestSide)
        size.scale(longestSide, longestSide, Qt::KeepAspectRatio);
    return RunInBackground<QImage>([document = m_document, page, size]() -> Result<QImage> {
        return size.isEmpty() ? QImage() : document->render(page, size);
    });
}
