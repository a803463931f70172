/*
 * Drives the in-app browser through the real window and checks it by sampled colours, visible
 * controls, the log, the loading bar and the music. The fixture shows a scene with the browser,
 * the PDF viewer and the video widgets, and the tests open addresses on the local MediaServer.
 * Pages are drawn some time after they are requested, so a test first waits for a colour and then
 * checks what must hold once the page is there.
 */
#include "media/tests/MediaTest.h"
#include "media/videos/VideoHandler.h"
#include "media/web/PdfViewer.h"
#include "media/web/WebViewVideos.h"
#include "media/web/WebviewController.h"
#include "platform/Http.h"

#include <QDesktopServices>

namespace {

const QColor pageGreen(0x00, 0xc0, 0x60);
const QColor pdfOrange(255, 160, 0);
const QPoint centre(700, 400);

// Receives the links that would go to the device's browser. QDesktopServices calls Open by its
// name, so it has to stay a slot, and the Q_OBJECT in a source file is why the .moc is included at
// the end.
class DeviceBrowser : public QObject
{
    Q_OBJECT

public:
    Q_SLOT void Open(const QUrl& address) { opened << address.toString(); }
    QStringList opened;
};

class Browser : public MediaTest
{
protected:
    Browser()
    {
        Show("PdfViewer {} VideoHandlerView {} Browser {} WebViewVideosView {}");
        browser = WebviewController::Instance();
    }

    // Looks for the web engine's library among the files mapped into this process. Where the map
    // cannot be opened, as on systems without /proc, the answer is false.
    static bool IsEngineLoaded()
    {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngineCore");
    }

    WebviewController* browser;
};

} // namespace

TEST_F(Browser, APageOpensOverMutedMusicClosesAndOpensAgain)
{
    browser->OpenLink("");
    EXPECT_FALSE(browser->IsOpen());
    // An earlier test in the same process may have loaded the engine already, so this holds only
    // when the test runs alone.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 1)
        EXPECT_FALSE(IsEngineLoaded());

    // The second round proves that a closed browser opens again. The first round closes it with
    // its button, the second with the back key.
    for (int round = 0; round < 2; ++round) {
        browser->OpenLink(server.Url("/page.html"));
        EXPECT_TRUE(browser->loadingBar->IsActive());
        EXPECT_FALSE(IsShown("close"));
        ASSERT_TRUE(Shows(centre, pageGreen));
        EXPECT_FALSE(browser->loadingBar->IsActive());
        EXPECT_TRUE(IsMusicMuted());
        Shot("media-web-page");
        round == 0 ? Tap("close") : PressBack();
        EXPECT_FALSE(browser->IsShown() || IsMusicMuted());
    }
}

TEST_F(Browser, APdfOpensInTheSameFrameWhetherOrNotItsAddressSaysSo)
{
    // The same PDF is served under a path without an extension, so only its content type tells
    // what it is.
    server.Serve("/handout", Await(Http::Get(server.Url("/two.pdf")))->body, "application/pdf");
    auto* viewer = Get<PdfViewer>();
    for (const char* path : {"/two.pdf", "/handout"}) {
        viewer->LinkNewWebView(server.Url(path));
        viewer->OpenWebView();
        ASSERT_TRUE(Shows(centre, pdfOrange)) << path;
        EXPECT_EQ(browser->PdfPageShapes().size(), 2);
        Tap("close");
    }

    viewer->LinkNewWebView(server.Url("/demo/PDF/mer/pdf"));
    viewer->OpenWebView();
    // Drawn once the page's pale blue ground shows beside its text.
    const QColor ground(204, 237, 255);
    // Scans every fourth pixel of the screen's middle row, since the text may cover any single
    // point. The three channel differences must add up to less than 20: (200, 235, 250) is off by
    // 4 + 2 + 5 = 11 and matches, while white is off by 51 + 18 + 0 = 69 and does not.
    ASSERT_TRUE(WaitFor([&] {
        const QImage screen = window->grabWindow();
        for (int x = 0; x < screen.width(); x += 4) {
            const QColor seen = screen.pixelColor(x, screen.height() / 2);
            if (std::abs(seen.red() - ground.red()) + std::abs(seen.green() - ground.green()) +
                    std::abs(seen.blue() - ground.blue()) <
                20)
                return true;
        }
        return false;
    }));
    Shots("media-pdf");
}

TEST_F(Browser, WhatCannotBeShownClosesItWithAWord)
{
    server.Serve("/bad.pdf", "%PDF-1.4 and nothing more", "application/pdf");
    // The links cover a missing file, a broken PDF, corrupt data, a bare local port and a scheme
    // that is not a web address.
    for (const QString& link : {server.Url("/missing.pdf"), server.Url("/bad.pdf"), server.Url("/corrupt"),
                                QString("http://127.0.0.1:9/"), QString("file:///etc/passwd")}) {
        // Cleared for every link, so that the error found below belongs to this one.
        log.Clear();
        browser->OpenLink(link);
        ASSERT_TRUE(WaitFor([&] { return !browser->IsOpen(); })) << link.toStdString();
        EXPECT_FALSE(log.Errors().isEmpty());
        EXPECT_FALSE(browser->loadingBar->IsActive());
        EXPECT_TRUE(IsShown("media_link_unavailable"));
        Skip(4);
    }
}

TEST_F(Browser, ASlowPageCanBeGivenUpAndThenStaysAway)
{
    browser->OpenLink(server.Url("/slow/page.html"));
    // Progress is reported by hand, so the value does not depend on how fast the page loads: 0.3
    // shows as 30.
    browser->OnLoadProgress(WebviewController::Updated, 0.3);
    EXPECT_EQ(browser->loadingBar->GetValue(), 30);
    Shot("media-web-loading");
    See("cancel");
    PressBack();
    // A load that finishes after the user gave up must not bring the page back.
    browser->OnLoadProgress(WebviewController::Finished, 1);
    EXPECT_FALSE(browser->IsShown() || browser->loadingBar->IsActive());
}

TEST_F(Browser, OnlyWebAddressesGoToTheDevicesBrowser)
{
    DeviceBrowser device;
    auto* viewer = Get<PdfViewer>();
    for (const QString& link : QStringList{"https://example.org/a.pdf", "file:///bin/sh"}) {
        // A handler is set for the file scheme too, so a file link that got through would be
        // recorded and fail the test.
        QDesktopServices::setUrlHandler(QUrl(link).scheme(), &device, "Open");
        viewer->LinkNewWebView(link);
        viewer->OpenWebPage();
        // Handlers are global to the process, while the device object ends with this test.
        QDesktopServices::unsetUrlHandler(QUrl(link).scheme());
    }
    EXPECT_THAT(device.opened, testing::ElementsAre("https://example.org/a.pdf"));
}

TEST_F(Browser, TheFullScreenViewGoesWithTheVideoWidget)
{
    WebViewVideos::Instance()->NewWebView(server.Url("/page.html"));
    // The point lies five pixels from the left edge, so green there shows that the page reaches
    // the side of the window.
    ASSERT_TRUE(Shows({5, 700}, pageGreen));
    Get<VideoHandler>()->SetActive(false);
    EXPECT_FALSE(WebViewVideos::Instance()->IsShown());
    EXPECT_TRUE(log.Has("Webview is hidden : "));
}

#include "BrowserTest.moc"
