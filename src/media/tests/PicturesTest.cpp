/*
 * Checks how pictures are downloaded, cached, scaled, replaced and dropped. Most tests go through
 * Fetch, which requests a path, waits until the background work is over and returns the size of
 * the picture then shown. The test pictures differ in size, so a size is enough to tell which one
 * arrived, and an empty size means that none is shown. Tests about overlapping requests call
 * SetImage directly, since Fetch would wait for the first to finish.
 */
#include "media/pictures/ImageDownloader.h"
#include "media/pictures/ImageFromURL.h"
#include "media/pictures/RawImageExtension.h"
#include "media/tests/MediaTest.h"
#include "platform/Background.h"

#include <QScreen>

using testing::ElementsAre;

namespace {

// Twice as wide as high, and the reverse, so the two cannot be confused.
const QSize red(200, 100);
const QSize blue(100, 200);

class Pictures : public MediaTest
{
protected:
    Pictures()
    {
        Show(R"(ImageDownloaderView { y: 200; width: 400; height: 400; downloader.loadingBar: loading.bar }
                ImageFromURLView { x: 400; width: 800; height: 400 })");
        downloader = Get<ImageDownloader>();
    }

    // The callback adds to a counter that is not reset here; a test that counts the calls of one
    // request sets it to 0 first.
    QSize Fetch(const QString& path)
    {
        downloader->SetImage(server.Url(path), [this] { ++callbacks; });
        WaitForBackgroundWork();
        return Shown();
    }

    QSize Shown() const { return downloader->CurrentSprite().size(); }

    ImageDownloader* downloader;
    int callbacks = 0;
};

} // namespace

TEST_F(Pictures, APictureComesWithItsProgressAndAnEmptyUrlKeepsIt)
{
    QList<float> progress;
    // The listener is the connection's context. Declared after the list, it is destroyed before it
    // and cuts the connection while the list still exists.
    const QObject listener;
    QObject::connect(bar, &LoadingBar::changed, &listener, [&] { progress << bar->GetValue(); });
    EXPECT_EQ(Fetch("/red.png"), red);
    // The list holds every reported change in order, so a step that is missing, extra or out of
    // place fails.
    EXPECT_THAT(progress, ElementsAre(0, 5, 40, 100, 0));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(downloader->AspectRatio(), 2);

    downloader->SetImage(QString());
    EXPECT_TRUE(Shows({200, 400}, Qt::red));
}

TEST_F(Pictures, EveryFailureIsLoggedAndClosesTheBar)
{
    downloader->allowCache = true;
    for (const char* path : {"/missing", "/corrupt", "/truncated/blue.jpg"}) {
        // Gives each failure a picture to remove; otherwise an empty result would prove nothing.
        Fetch("/red.png");
        log.Clear();
        // Reset after the red picture, whose own success has called back.
        callbacks = 0;
        EXPECT_TRUE(Fetch(path).isEmpty()) << path;
        EXPECT_EQ(log.Errors().size(), 1);
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(bar->IsActive());
        EXPECT_TRUE(IsShown("media_unavailable"));
    }
}

TEST_F(Pictures, TheNewestRequestWins)
{
    downloader->SetImage(server.Url("/slow/red.png"));
    // Once the request has reached the server, the first download is truly under way when the
    // second replaces it.
    ASSERT_TRUE(WaitFor([&] { return !server.Requests().isEmpty(); }));
    downloader->SetImage(server.Url("/blue.jpg"));
    ASSERT_TRUE(WaitFor([&] { return Shown() == blue; }));
    // The old answer may arrive only now, after the newer picture is shown, and must not replace
    // it.
    server.ReleaseSlowAnswers();
    WaitForBackgroundWork();
    EXPECT_EQ(Shown(), blue);

    downloader->SetImage(server.Url("/red.png"));
    // A picture handed over directly also outranks a download that is still running.
    downloader->SetImage(QImage(7, 7, QImage::Format_RGB32));
    WaitForBackgroundWork();
    EXPECT_EQ(Shown(), QSize(7, 7));
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(Pictures, AHiddenDownloaderDropsItsDownloadAndPutsOffTheLastUrl)
{
    downloader->SetImage(server.Url("/slow/red.png"));
    downloader->SetActive(false);
    EXPECT_FALSE(bar->IsActive());
    downloader->SetActive(true);
    // Showing the downloader again does not resume the download that was dropped.
    EXPECT_FALSE(BackgroundWork::Any());
    EXPECT_TRUE(IsShown("media_unavailable"));

    downloader->SetActive(false);
    Fetch("/red.png");
    // While hidden, nothing is loaded, so the size stays empty. Of the two addresses only the
    // later one is fetched when the downloader is shown.
    EXPECT_TRUE(Fetch("/blue.jpg").isEmpty());
    downloader->SetActive(true);
    WaitForBackgroundWork();
    EXPECT_EQ(Shown(), blue);
    EXPECT_FALSE(server.Requests().contains("/red.png"));
}

TEST_F(Pictures, TheCacheShowsItsFirstPictureAtOnceAndTheFreshOneAfter)
{
    downloader->allowCache = true;
    Fetch("/red.png");
    // The same address now answers with a bitmap of 3 by 1 pixels, which tells the fresh picture
    // from the cached one.
    server.Serve("/red.png", "P1 3 1 0 0 0\n", "image/x-portable-bitmap");
    // The second round would show 3 by 1 at once if the fresh picture had replaced the cached one.
    for (int round = 0; round < 2; ++round) {
        callbacks = 0;
        downloader->SetImage(server.Url("/red.png"), [this] { ++callbacks; });
        EXPECT_EQ(Shown(), red);
        WaitForBackgroundWork();
        EXPECT_EQ(Shown(), QSize(3, 1));
        // One call for the cached picture and one for the fresh one.
        EXPECT_EQ(callbacks, 2);
    }
}

TEST_F(Pictures, ALargePictureShrinksToTheScreenUnlessItsPixelsAreWantedAndIsFreedWhenReplaced)
{
    QImage large(6000, 600, QImage::Format_RGB32);
    large.fill(Qt::green);
    QBuffer file;
    large.save(&file, "JPEG");
    server.Serve("/large.jpg", file.data(), "image/jpeg");
    const QSize screen = window->screen()->size();
    // The width comes down to the screen's longer side: on a screen of 1920 by 1080, 6000 pixels
    // become 1920.
    EXPECT_EQ(Fetch("/large.jpg").width(), std::max(screen.width(), screen.height()));
    downloader->keepOriginalSize = true;
    EXPECT_EQ(Fetch("/large.jpg"), large.size());

    // This copy shares its pixels with the downloader's picture, as QImage copies do, and so can
    // reveal who else holds them.
    const QImage replaced = downloader->CurrentSprite();
    Fetch("/red.png");
    Render();
    // Detached means that this copy is the last holder, so the memory goes with it.
    EXPECT_TRUE(replaced.isDetached()) << "something else still holds the picture";
}

TEST_F(Pictures, TheNewsWidgetFollowsItsUrlAndFitsItsMargins)
{
    auto* widget = Get<ImageFromURL>();
    const std::tuple<const char*, QColor, float> items[] = {{"/red.png", Qt::red, 0.1f},
                                                            {"/blue.jpg", Qt::blue, 0.36f}};
    for (const auto& [path, colour, margin] : items) {
        widget->SetURL(server.Url(path));
        // The widget begins at x = 400 and is 800 by 400, so this point is its centre.
        EXPECT_TRUE(Shows({800, 200}, colour));
        EXPECT_FLOAT_EQ(widget->Margin(), margin);
    }
    widget->SetURL(server.Url("/missing"));
    WaitForBackgroundWork();
    EXPECT_TRUE(log.Has("Impossible to download texture: HTTP/1.1 404"));
    // The widget drops its old texture on a failure, unlike the cover in the next test.
    EXPECT_TRUE(widget->Texture().isNull());
}

TEST_F(Pictures, ACoverKeepsItsPictureWhenTheNextOneFails)
{
    ImageView cover;
    for (const char* path : {"/red.png", "/missing"}) {
        // The function belongs to no behaviour that could start it, so the platform's routines run
        // it here.
        platform->routines().Start(RawImageExtension::SetTextureFormURL(&cover, server.Url(path)));
        WaitForBackgroundWork();
        // The same size is expected in both rounds: first as the loaded picture, then as the one
        // the failure left in place.
        EXPECT_EQ(cover.Image().size(), red);
    }
    EXPECT_TRUE(log.Has("Impossible to download texture: "));
}
