/*
 * Loads the PDF module when the first document is opened and hands out the documents it makes.
 */
#include "media/web/PdfDocument.h"

#include "media/Log.h"

#include <QCoreApplication>
#include <QLibrary>

Result<std::unique_ptr<PdfDocument>> PdfDocument::Open(const QByteArray& data)
{
    // Runs once and keeps its result, even a failed one: later calls return the error without
    // trying or logging again.
    static const OpenPdfDocumentFunction open = [] {
        // It stays until the end of the run: its documents may be deleted late.
        QLibrary module(QCoreApplication::applicationDirPath() + "/pavira_pdf_reader");
        module.setLoadHints(QLibrary::PreventUnloadHint);
        const auto found = reinterpret_cast<OpenPdfDocumentFunction>(module.resolve("OpenPdfDocument"));
        if (!found)
            qCCritical(logMedia).noquote() << "Cannot open the PDF reader:" << module.errorString();
        return found;
    }();
    if (!open)
        return Error{"There is no PDF reader"};
    return std::unique_ptr<PdfDocument>(open(data));
}
