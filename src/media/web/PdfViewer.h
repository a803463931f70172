#pragma once

#include "platform/Behaviour.h"

/// The PDF button of a screen: it holds a document's address, and opens it inside or outside the app.
class PdfViewer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void LinkNewWebView(const QString& urlData) { m_urlPdf = urlData; }
    /// In the in-app browser.
    Q_INVOKABLE void OpenWebView() const;
    /// In the device's browser.
    Q_INVOKABLE void OpenWebPage() const;

private:
    QString m_urlPdf;
};
