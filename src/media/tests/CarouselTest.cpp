/*
 * Exercises the media row through arrows, labelled buttons, mouse drags and touch. The fixture
 * shows a carousel inside a card, with a slider below it, and fills the row with two pictures and
 * a video. Tests then read the selection from MediaRow and the result from the screen. The steps
 * of a test build on each other, because the selection carries over from one to the next.
 */
#include "media/carousel/MediaRow.h"
#include "media/tests/MediaTest.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class Carousel : public MediaTest
{
protected:
    Carousel()
    {
        Show(
            R"(Card { x: 260; y: 110; width: 760; height: 560; MediaCarousel { anchors.fill: parent; anchors.margins: 20 } }
                Slider { y: 720; width: 600; text: "slider" })");
        row = Get<MediaRow>();
        // The empty address is dropped: of four entries three remain, in the order red, blue,
        // video.
        row->ShowMedia({server.Url("/red.png"), "", server.Url("/blue.jpg")}, {server.Url("/video.mp4")});
    }

    const QPoint centre{640, 250};
    MediaRow* row;
};

} // namespace

TEST_F(Carousel, ArrowsAndButtonsStepThroughPicturesThenVideos)
{
    // First whether the previous arrow is shown, then the next one. At either end of the row one
    // of them is missing.
    const auto arrows = [this] { return std::pair(IsShown("media_previous"), IsShown("media_next")); };
    EXPECT_EQ(row->Count(), 3);
    EXPECT_TRUE(Shows(centre, Qt::red));
    EXPECT_EQ(arrows(), std::pair(false, true));

    Tap("media_next");
    EXPECT_TRUE(Shows(centre, Qt::blue));
    EXPECT_EQ(arrows(), std::pair(true, true));

    Tap("media_next");
    See("media_play_video");
    EXPECT_EQ(arrows(), std::pair(true, false));
    EXPECT_FALSE(row->imageDownloader->IsActive());

    Tap("Média 1");
    EXPECT_FALSE(row->videoHandler->IsActive());
    Tap("media_fullscreen");
    // The card begins at x = 260, so red at x = 20 shows that the picture has left it for the full
    // screen.
    EXPECT_TRUE(Shows({20, 400}, Qt::red));
    PressBack();
    // Full screen is entered again and kept, so that the new media and then the empty row are both
    // met in that state.
    Tap("media_fullscreen");

    row->ShowMedia(
        {server.Url("/demo/Images/art-garden/image"), server.Url("/demo/Images/art-jigsaw_sea/image")},
        {server.Url("/demo/Videos/soleil/video")});
    Tap("media_next");
    // The demo's drawings are drawn at 512 pixels or more, unlike the plain pictures before them.
    ASSERT_TRUE(WaitFor([&] { return row->imageDownloader->CurrentSprite().width() >= 512; }));
    Shots("media-carousel");

    row->ShowMedia({}, {});
    EXPECT_FALSE(IsShown("media_leave_fullscreen") || IsShown("media_next") || row->IsMediumShown());
}

TEST_F(Carousel, OnlyAQuickLongSwipeOffTheSlidersSteps)
{
    struct Swipe {
        QPoint from;
        int distance;
        int frames;
        int selected;
    };
    const QPoint free(100, 400);
    // Each swipe starts from the selection the one before left. At 0 a swipe to the right has
    // nowhere to go, 40 pixels are too short and 30 frames too slow; then 60 pixels in 10 frames
    // reach 1. The drag on the slider changes nothing, the next swipe reaches 2, another stays at
    // the last item, and the last one returns to 1.
    const Swipe swipes[] = {{free, 60, 10, 0},  {free, -40, 10, 0},       {free, -60, 30, 0},
                            {free, -60, 10, 1}, {{300, 750}, -200, 5, 1}, {free, -60, 10, 2},
                            {free, -60, 10, 2}, {free, 60, 10, 1}};
    for (const auto& [from, distance, frames, selected] : swipes) {
        Drag(from, from + QPoint(distance, 0), frames);
        EXPECT_EQ(row->Selected(), selected) << distance << " in " << frames;
    }

    auto* screen = QTest::createTouchDevice();
    // Back at the first of three items, a swipe counted twice, as touch and as mouse, would end at
    // 2 and be noticed.
    row->Click(0);
    QTest::touchEvent(window, screen).press(0, free);
    QTest::touchEvent(window, screen).move(0, free - QPoint(70, 0));
    QTest::touchEvent(window, screen).release(0, free - QPoint(70, 0));
    EXPECT_EQ(row->Selected(), 1) << "a finger moves the selection by one";

    row->SetActive(false);
    // Were the row still listening, this swipe would step back to 0.
    Drag(free, free + QPoint(60, 0));
    EXPECT_EQ(row->Selected(), 1);
}

TEST_F(Carousel, ATextButtonHidesTheMediaAndHandsOverItsText)
{
    const QSignalSpy texts(row, &MediaRow::textClicked);
    row->SetMedia({{MediaRow::Text, "Bravo"}, {MediaRow::Picture, server.Url("/red.png")}});
    // Selecting the picture first makes the tap below a real step back onto the text.
    row->Click(1);
    Tap("media_previous");
    // The first emission's first argument; value() yields an empty variant if the signal did not
    // come, so the check fails without a crash.
    EXPECT_EQ(texts.value(0).value(0), "Bravo");
    EXPECT_FALSE(row->imageDownloader->IsActive());
}
