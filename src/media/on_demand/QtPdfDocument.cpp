// The module that the PDF view opens at its first document, so that Qt PDF weighs on no launch.

#include "media/web/PdfDocument.h"

#include <QBuffer>
#include <QPdfDocument>

namespace {

class QtPdfDocument final : public PdfDocument
{
public:
    explicit QtPdfDocument(const QByteArray& data)
    {
        m_bytes.setData(data);
        m_bytes.open(QIODevice::ReadOnly);
        m_document.load(&m_bytes);
    }

    int PageCount() const override { return m_document.pageCount(); }
    QSizeF PagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage Render(int page, QSize size) override { return m_document.render(page, size); }

private:
    // The bytes must outlive the document.
    QBuffer m_bytes;
    QPdfDocument m_document;
};

} // namespace

extern "C" Q_DECL_EXPORT PdfDocument* OpenPdfDocument(const QByteArray& data)
{
    static_assert(std::is_same_v<decltype(&OpenPdfDocument), OpenPdfDocumentFunction>);
    return new QtPdfDocument(data);
}
