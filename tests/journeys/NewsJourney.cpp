#include "Journey.h"

#include "media/videos/VideoFromURL.h"
#include "media/videos/VideoHandler.h"
#include "media/web/WebviewController.h"
#include "news/course/ActualityHandler.h"
#include "news/course/ActualityPanel.h"
#include "platform/video/VideoPlayer.h"

class NewsJourney : public Journey
{
protected:
    /// Opens the document of the item shown, and closes it once it is on screen.
    void ReadDocument(const QString& shot)
    {
        Tap("quiz_open_pdf");
        auto* browser = WebviewController::Instance();
        ASSERT_TRUE(WaitFor([&] { return browser->IsShown() && browser->IsPdf(); }));
        WaitForBackgroundWork();
        Step(1);
        WaitForBackgroundWork();
        Step(1);
        Shots(shot);
        Tap("close");
        ASSERT_TRUE(WaitFor([&] { return !browser->IsOpen(); }));
    }
};

TEST_F(NewsJourney, TheNewsOpenByThemselvesOnceAndShowEveryKindOfMedium)
{
    newsSeen = false;
    StartPlaying();

    // The carousel comes by itself, in the order of the games' ids.
    See("La flûte des Hiboux");
    See("media_pause");
    Step(1);
    Shots("journey-news-sound");

    Tap("news_next");
    See("Le livret de la mer");
    ReadDocument("journey-news-pdf");

    Tap("news_next");
    See("Il a neigé sur l'école");
    Tap("media_play_video");
    const auto* news = Get<ActualityHandler>();
    const VideoHandler* film = news->PanelAt(news->CurrentPanel())->mediaRow->videoHandler;
    ASSERT_TRUE(WaitFor([&] { return film->CurrentStage() == VideoHandler::Started; }));
    Step(1);
    Shots("journey-news-video");

    // A link of the video site, written without a scheme, shows the site's picture, and plays what the video
    // server resolves it to.
    Tap("news_next");
    See("Le soleil est revenu");
    const VideoHandler* linked = news->PanelAt(news->CurrentPanel())->mediaRow->videoHandler;
    ASSERT_TRUE(WaitFor([&] { return linked->CurrentStage() == VideoHandler::Ready; }));
    EXPECT_EQ(linked->Thumbnail().size(), QSize(640, 360));
    EXPECT_FALSE(linked->IsThumbnailMissing());
    Step(1);
    Shot("journey-news-video-site-thumbnail");
    Tap("media_play_video");
    ASSERT_TRUE(WaitFor([&] { return linked->CurrentStage() == VideoHandler::Started; }));
    EXPECT_TRUE(linked->videoPlayer->Url().endsWith("/demo/Videos/soleil/video"));
    EXPECT_TRUE(linked->videoPlayer->IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return linked->videoPlayer->Time() > 0.5; }));
    Step(1);
    Shot("journey-news-video-site");

    Tap("news_next");
    See("Le grand spectacle");
    Tap("media_next");
    Step(1);
    Shots("journey-news-pictures");

    PressBack();
    WaitUntilGone("News");

    // The list behind the megaphone follows the course's own order.
    Tap("menu_announcements");
    See("Le grand spectacle");
    Step(1);
    Shots("journey-news-list");
    // The board shows whole tiles: none is cut at its foot.
    const QQuickItem* tiles = Find("Il a neigé sur l'école")->parentItem();
    const QRectF board = tiles->parentItem()->mapRectToScene(tiles->parentItem()->boundingRect());
    for (const QQuickItem* tile : tiles->childItems()) {
        const QRectF shown = tile->mapRectToScene(tile->boundingRect());
        if (tile->isVisible() && shown.intersects(board))
            EXPECT_TRUE(board.contains(shown)) << tile->property("text").toString().toStdString();
    }
    Tap("Il a neigé sur l'école");
    Tap("media_play_video");
    ASSERT_TRUE(WaitFor([&] { return Get<VideoFromURL>()->videoPlayer->IsPlaying(); }));
    // The list plays a link of the video site as the server's direct stream.
    Tap("Le soleil est revenu");
    Tap("media_play_video");
    const VideoPlayer* stream = Get<VideoFromURL>()->videoPlayer;
    ASSERT_TRUE(WaitFor([&] { return stream->IsPrepared() && stream->IsPlaying(); }));
    EXPECT_TRUE(stream->Url().endsWith("/watch?v=soleil&cli=yt-dlp"));
    Step(1);
    Shot("journey-news-list-video-site");
    Tap("La flûte des Hiboux");
    Tap("media_play");
    See("media_pause");
    Tap("Le livret de la mer");
    ReadDocument("journey-news-list-pdf");
    PressBack();
    WaitUntilGone("Announcements");

    // Seen once, the news wait for the newspaper button.
    Restart();
    ReachScene("Menu");
    ChooseChild("Léa");
    Step(2);
    EXPECT_FALSE(IsShown("News"));
    Tap("menu_news");
    See("La flûte des Hiboux");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
