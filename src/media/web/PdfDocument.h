#pragma once

#include "platform/Result.h"

#include <QImage>

/// A document read by Qt PDF. That library is large and only the browser's PDF view needs it, so it is linked
/// into a module of its own, which the first document opens.
class PdfDocument
{
public:
    virtual ~PdfDocument() = default;

    virtual int PageCount() const = 0;
    virtual QSizeF PagePointSize(int page) const = 0;
    /// Any thread may call it.
    virtual QImage Render(int page, QSize size) = 0;

    /// Reads the data, which it keeps. Fails when the module cannot be opened.
    static Result<std::unique_ptr<PdfDocument>> Open(const QByteArray& data);
};

/// What the module gives: a document, which the caller owns.
using OpenPdfDocumentFunction = PdfDocument* (*)(const QByteArray& data);
