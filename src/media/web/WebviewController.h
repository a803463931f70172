#pragma once

#include "foundation/SingleBehaviour.h"
#include "media/OptionalLoadingBar.h"
#include "media/web/PdfFile.h"

/// The in-app browser, for web pages and PDF documents. A scene whose screens open links holds one `Browser`.
class WebviewController : public SingleBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadingBar* loadingBar MEMBER loadingBar)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool isPdf READ IsPdf NOTIFY changed)
    Q_PROPERTY(QList<double> pdfPageShapes READ PdfPageShapes NOTIFY pdfChanged)

public:
    enum ProgressKind { Started, Updated, Finished, Failed };
    Q_ENUM(ProgressKind)

    explicit WebviewController(QObject* parent = nullptr) : SingleBehaviour(staticMetaObject, parent) {}
    static WebviewController* Instance() { return InstanceOf<WebviewController>(); }

    /// Shows the loading bar, then the page or the document. A failure closes the browser again.
    Q_INVOKABLE void OpenLink(const QString& url);
    /// For an address that turns out to be a document although it did not look like one.
    Q_INVOKABLE void OpenPdf(const QUrl& address);
    /// Hides the browser and brings the music back. The page stays loaded.
    Q_INVOKABLE void Close();
    /// The view reports on its loading; `progress` runs from 0 to 1.
    Q_INVOKABLE void OnLoadProgress(WebviewController::ProgressKind kind, double progress);

    /// From `OpenLink` until `Close`.
    bool IsOpen() const { return m_open; }
    /// Something has been loaded and is on screen.
    bool IsShown() const { return m_shown; }
    bool IsPdf() const { return m_isPdf; }
    const PdfFile& Pdf() const { return m_pdf; }
    QList<double> PdfPageShapes() const { return m_pdf.PageShapes(); }

    QPointer<LoadingBar> loadingBar;

signals:
    void changed();
    void pdfChanged();
    void pageRequested(const QUrl& address);
    /// What was asked for could not be shown.
    void loadFailed();

protected:
    void InternalAwake() override {}
    void InternalOnDestroy() override { m_progress.reset(); }

private:
    void Begin();
    void DropPdf();
    Routine DownloadPdf(QUrl address);

    std::optional<OptionalLoadingBar> m_progress;
    PdfFile m_pdf;
    bool m_isPdf = false;
    bool m_open = false;
    bool m_shown = false;
};
