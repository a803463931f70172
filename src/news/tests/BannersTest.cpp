/*
 * Drives the news banners from the JSON of the API to the screen, and then the moving ribbon by
 * itself. `Banners` fixes the clock, points the API at a local server and loads a small scene;
 * what the first request should find must be served before `Open`. Its tests then look at the
 * handlers, the scene, the log, the requests received and the links opened. `MovingBanners` puts a
 * bare ribbon on a canvas of known size and advances time in steps, so that its positions can be
 * compared with computed ones.
 */
#include "news/banners/MovingBanner.h"
#include "news/banners/NewsHandler.h"
#include "news/banners/PubHandler.h"

#include "accounts/Session.h"
#include "foundation/Extension.h"
#include "platform/Deployment.h"
#include "platform/native/UrlOpener.h"
#include "support/MediaServer.h"
#include "support/OpenedLinks.h"
#include "support/UiTest.h"
#include "support/Watchdog.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

/// The banners over a bare menu, on 5 May 2026 at ten (UTC), with the API and the pictures on one server.
class Banners : public UiTest
{
protected:
    Banners()
    {
        // The windows of the records are judged against this instant, so it is set before a scene
        // exists.
        Clock::Get().SetNow(now);
        QLocale::setDefault(QLocale("fr_FR"));
        Deployment::Get().rest.baseUrl = server.Url("/api/");
        Deployment::Get().birthdayLink = "https://pavira.example/anniversaires";
        // Links are recorded rather than opened: a tap leaves its address in `links->opened`.
        Platform::Get().Provide<UrlOpener>(links);
        // With no promotions by default, a test about notices has only those on screen. A test
        // that wants some serves them again before `Open`.
        ServePromotions("[]");
    }
    // Called here because `server` and the other members are gone by the time the base class's
    // destructor runs.
    ~Banners() override { Close(); }

    // The address is set before the scene loads, since loading is what leads to the first request.
    // `/slow/api/` holds the answers back until `ReleaseSlowAnswers`. The two handlers are null
    // until this has run.
    void Open(const QString& api = "/api/")
    {
        Deployment::Get().rest.baseUrl = server.Url(api);
        LoadQml("import Pavira.Accounts; import Pavira.News; Item {"
                "  Backdrop {} InputManager {} PanelDictionnary {}"
                "  Item { id: stage; anchors.fill: parent }"
                "  Banners { stage: stage }"
                "  ResponsePanels {} }");
        notices = Get<NewsHandler>();
        promotions = Get<PubHandler>();
    }

    // The id is 1 for each notice, so the tests tell them apart by name. An empty `banner` or
    // `url` stands for a notice without a picture or a link.
    static QJsonObject Notice(const QString& name, const QString& start, const QString& end,
                              const QString& banner = {}, const QString& url = {})
    {
        return {{"id_actu", 1},
                {"name_actu", name},
                {"banniere_actu", banner},
                {"date_debut_actu", start},
                {"date_fin_actu", end},
                {"url_actu", url}};
    }
    // The body is valid JSON whatever the status, so with 503 it is the status alone that makes
    // the answer a failure.
    void ServeNotices(const QJsonArray& notices, int status = 200)
    {
        server.Serve("/api/notices", QJsonDocument(notices).toJson(), "application/json", status);
    }
    void ServePromotions(const QByteArray& json, int status = 200)
    {
        server.Serve("/api/banners", json, "application/json", status);
    }
    int NoticeRequests() const { return int(server.Requests().filter("/notices").size()); }

    /// Taps the banner once it has slid wholly into view.
    void TapBanner(const QString& name)
    {
        QQuickItem* ribbon = See(name);
        // The ribbon's edges are taken in scene coordinates, as its own are relative to itself.
        // The wait ends when its left edge is inside the window and its right edge is left of the
        // middle; before that, the point to tap could lie outside the window.
        ASSERT_TRUE(WaitFor([&] {
            const QRectF seen = ribbon->mapRectToScene(ribbon->boundingRect());
            return seen.left() > 0 && seen.right() < window->width() / 2.0;
        }));
        Tap(PointOf(ribbon));
    }

    static QStringList Names(const QList<News>& list)
    {
        QStringList names;
        for (const News& news : list)
            names << news.name_actu;
        return names;
    }
    bool Arrived() const
    {
        // `news` gets a value with the first answer that can be read, even an empty list. It has
        // none while the answer is awaited or after a failure.
        return WaitFor([this] { return notices->news.has_value(); });
    }

    static void ChooseChildBornOn(const QDate& birth)
    {
        // Chosen before `CheckBirthday` is called, as the notice depends on this birthday.
        // `startOfDay()` without a zone gives midnight in local time.
        Session::player = Child{.Firstname = "Léa",
                                .Birthday = Extension::ToFirebaseTimestamp(birth.startOfDay()),
                                .Id_joueur = "lea"};
    }

    // These members are initialised before the constructor's body runs, which already uses `now`,
    // `server` and `links`.
    const QDateTime now{{2026, 5, 5}, {10, 0}, Qt::UTC};
    MediaServer server;
    std::shared_ptr<OpenedLinks> links = std::make_shared<OpenedLinks>();
    NewsHandler* notices = nullptr;
    PubHandler* promotions = nullptr;
};

TEST_F(Banners, OnlyTheRecordsWhoseWindowHoldsNowAreKeptInOrder)
{
    // At ten on 5 May the second record has not begun, and the third ends at this very instant and
    // still counts. "bientôt" is no date, and 42 is no record at all. The last one has days alone,
    // so its end reaches 23:59:59.999.
    ServeNotices({Notice("Mai, première partie", "2026-05-01 00:00:00", "2026-05-10 00:00:00"),
                  Notice("Mai, seconde partie", "2026-05-11 00:00:00", "2026-05-20 00:00:00"),
                  Notice("Jusqu'à dix heures", "01/05/2026 08:00", "05/05/2026 10:00:00"),
                  Notice("Illisible", "bientôt", "2026-05-20 00:00:00"), 42,
                  Notice("Aujourd'hui", "2026-05-05", "2026-05-05")});
    Open();
    ASSERT_TRUE(Arrived());
    EXPECT_EQ(Names(*notices->news),
              QStringList({"Mai, première partie", "Jusqu'à dix heures", "Aujourd'hui"}));
    EXPECT_TRUE(log.Has("Unreadable dates, skipped: Illisible"));
    See("noticeBanner");
    EXPECT_TRUE(notices->news->contains(*notices->selected));
}

TEST_F(Banners, EveryKeptRecordShowsOnceBeforeAnyShowsAgain)
{
    ServeNotices({Notice("Un", "2026-05-01", "2026-05-30"), Notice("Deux", "2026-05-01", "2026-05-30"),
                  Notice("Trois", "2026-05-01", "2026-05-30")});
    Open();
    ASSERT_TRUE(Arrived());
    QStringList shown{notices->Text()};
    // Counts from 1 because the pick that followed the answer is already in the list: six picks
    // are two rounds of three records.
    for (int pick = 1; pick < 6; ++pick) {
        notices->SelectElement();
        shown << notices->Text();
    }
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    // The order within a round is free, so each round is sorted before it is compared.
    EXPECT_EQ(sorted(shown.mid(0, 3)), QStringList({"Deux", "Trois", "Un"}));
    EXPECT_EQ(sorted(shown.mid(3, 3)), QStringList({"Deux", "Trois", "Un"}));
}

TEST_F(Banners, ATapOpensTheDetailsWhoseButtonOpensTheLink)
{
    ServeNotices(
        {Notice("La bibliothèque ouvre le mercredi", "2026-05-01 00:00:00", "2026-05-10 00:00:00",
                server.Url("/demo/Images/art-garden/image"), "https://pavira.example/bibliotheque")});
    ServePromotions(QJsonDocument(QJsonArray{QJsonObject{
                                      {"name_pub", "Les quiz de la ferme"},
                                      {"banniere_pub", server.Url("/demo/Images/art-jigsaw_farm/image")},
                                      {"date_debut_pub", "2026-05-05"},
                                      {"date_fin_pub", "2026-05-05"},
                                      {"url_pub", ""}}})
                        .toJson());
    Open();
    See("La bibliothèque ouvre le mercredi");
    See("Les quiz de la ferme");
    // The picture comes by a request of its own, later than the text, and the size compared below
    // needs it.
    ASSERT_TRUE(WaitFor([this] { return !notices->banner->CurrentSprite().isNull(); }));
    Step(3);
    Shots("banners-menu");

    TapBanner("noticeBanner");
    See("banner_open_link");
    See("du 01/05/2026 au 10/05/2026");
    EXPECT_EQ(notices->DetailsImage().size(), notices->banner->CurrentSprite().size());
    Shots("banners-details");
    Tap("banner_open_link");
    EXPECT_EQ(links->opened, QStringList{"https://pavira.example/bibliotheque"});
    Tap("close");
    WaitUntilGone("noticeDetails");
}

TEST_F(Banners, ARecordWithoutPictureOrLinkShowsItsTextAloneAndNoLinkButton)
{
    // The window of one instant has passed by ten: only the other stays.
    ServeNotices({Notice("Pensez aux autorisations", "2026-05-05", "2026-05-05"),
                  Notice("Passé", "2026-05-05 00:00", "2026-05-05 00:00")});
    Open();
    See("Pensez aux autorisations");
    // Without a picture's address the image stays inactive, and the text has to carry the banner.
    EXPECT_FALSE(notices->banner->IsActive());
    TapBanner("noticeBanner");
    See("05/05/2026");
    EXPECT_FALSE(IsShown("banner_open_link"));
    EXPECT_FALSE(IsShown("du 05/05/2026 au 05/05/2026"));
}

TEST_F(Banners, ARecordThatComesRoundAgainKeepsItsPicture)
{
    ServeNotices({Notice("Seule", "2026-05-01", "2026-05-30", server.Url("/red.png"))});
    Open();
    ASSERT_TRUE(WaitFor([this] { return !notices->banner->CurrentSprite().isNull(); }));
    // The only record is the only candidate, so whatever comes round during this minute is the
    // same one, and its picture must still have been requested just once.
    for (int second = 0; second < 60; ++second)
        Skip(1);
    EXPECT_EQ(server.Requests().filter("/red.png").size(), 1);
    EXPECT_FALSE(notices->banner->CurrentSprite().isNull());
    See("Seule");
}

TEST_F(Banners, ALinkThatIsNoWebPageIsNotOpened)
{
    ServeNotices({Notice("Ailleurs", "2026-05-01", "2026-05-30", {}, "file:///etc/passwd")});
    Open();
    TapBanner("noticeBanner");
    // The button is offered for such an address too. It is judged at the tap, which writes it to
    // the log instead of opening it.
    Tap("banner_open_link");
    EXPECT_TRUE(links->opened.isEmpty());
    EXPECT_TRUE(log.Has("Not a web address, not opened: file:///etc/passwd"));
}

TEST_F(Banners, AFailedAnswerIsAskedForAgainAfterGrowingPausesAndThenNoMore)
{
    ServeNotices({}, 503);
    Open();
    ASSERT_TRUE(WaitFor([this] { return NoticeRequests() == 1; }));
    // The server counts a request before its answer has been handled. The log line shows that the
    // failure was noticed and the pause of 2 s set, so the skips below start from there.
    ASSERT_TRUE(WaitFor([this] { return log.Has("Failed loading elements, retry ! In 2 s."); }));
    int asked = 1;
    for (const double pause : {2, 4, 8, 16}) {
        // Each pause is probed from both sides. For 4 s, nothing may have been sent at 3.5 s, and
        // at 4.1 s one more request must come. Background work is awaited in between so that a
        // request sent too early would be counted.
        Skip(pause - 0.5);
        WaitForBackgroundWork();
        EXPECT_EQ(NoticeRequests(), asked) << "before the pause of " << pause << " s";
        Skip(0.6);
        ASSERT_TRUE(WaitFor([&] { return NoticeRequests() == asked + 1; })) << "after " << pause << " s";
        ++asked;
    }
    WaitForBackgroundWork();
    // A further doubling would give a pause of 32 s, so 120 s is long enough to show a resend that
    // should not be there.
    Skip(120);
    WaitForBackgroundWork();
    // The first request and its four resends.
    EXPECT_EQ(NoticeRequests(), 5);
    EXPECT_TRUE(log.Has("given up after 4 resends"));
    EXPECT_FALSE(notices->IsShown());
    EXPECT_FALSE(notices->news);
}

TEST_F(Banners, AnAnswerThatComesAfterAFailureIsShown)
{
    ServeNotices({}, 500);
    Open();
    // The first request must have reached the server before the answer is replaced, or it could
    // succeed at once and nothing would be resent.
    ASSERT_TRUE(WaitFor([this] { return NoticeRequests() == 1; }));
    ServeNotices({Notice("Enfin", "2026-05-01", "2026-05-30")});
    // Just past the first pause of 2 s.
    Skip(2.1);
    See("Enfin");
}

TEST_F(Banners, AMalformedAnswerShowsNothingAndSaysWhy)
{
    server.Serve("/api/notices", "<html>", "text/html");
    Open();
    ASSERT_TRUE(WaitFor([this] { return log.Has("JSON parse error"); }));
    // An answer that is not JSON leaves `news` without a value, which differs from the empty list
    // that an answer of `[]` gives.
    EXPECT_FALSE(notices->news);
    EXPECT_FALSE(IsShown("noticeBanner"));
}

// The parameter is true when `CheckBirthday` also runs before the answer arrives, and false when
// it runs only after it.
class BirthdayNotice : public Banners, public testing::WithParamInterface<bool>
{
};

TEST_P(BirthdayNotice, IsListedOnceOnTheDayBeforeOrAfterTheAnswer)
{
    const bool checkFirst = GetParam();
    ChooseChildBornOn({2019, 3, 14});
    Clock::Get().SetNow({{2026, 3, 14}, {10, 0}, Qt::UTC});
    ServeNotices({});
    Open(checkFirst ? "/slow/api/" : "/api/");
    if (checkFirst) {
        // There is no list to add to yet, so these checks must neither create one nor be lost: the
        // notice has to appear once the answer is there.
        notices->CheckBirthday();
        notices->CheckBirthday();
        EXPECT_FALSE(notices->news);
        server.ReleaseSlowAnswers();
    }
    ASSERT_TRUE(Arrived());
    // With the two calls above, that makes four checks in one order and two in the other. The list
    // must hold a single entry in both.
    notices->CheckBirthday();
    notices->CheckBirthday();
    EXPECT_EQ(Names(*notices->news), QStringList{NewsHandler::birthdayName});
    See(NewsHandler::birthdayName);
    EXPECT_TRUE(notices->birthdayObject->isVisible());
    notices->SelectElement();
    notices->SelectElement();
    EXPECT_EQ(notices->Text(), NewsHandler::birthdayName);

    TapBanner("noticeBanner");
    Tap("banner_open_link");
    EXPECT_EQ(links->opened, QStringList{"https://pavira.example/anniversaires"});
    Tap("close");

    Clock::Get().SetNow({{2026, 3, 15}, {10, 0}, Qt::UTC});
    // The day after, a check takes the notice out again. No other record was served, so the banner
    // goes too.
    notices->CheckBirthday();
    EXPECT_TRUE(notices->news->isEmpty());
    EXPECT_FALSE(notices->birthdayObject->isVisible());
    WaitUntilGone("noticeBanner");

    // Born on 14 March 2019, the child gets the notice on 14 March of 2026 and of 2031: the day
    // and the month count, not the year or the hour.
    Clock::Get().SetNow({{2031, 3, 14}, {8, 0}, Qt::UTC});
    notices->CheckBirthday();
    EXPECT_EQ(Names(*notices->news), QStringList{NewsHandler::birthdayName});
}

INSTANTIATE_TEST_SUITE_P(Order, BirthdayNotice, testing::Bool(), [](const auto& info) {
    return info.param ? "CheckedBeforeTheAnswer" : "CheckedAfterIt";
});

TEST_F(Banners, TheBirthdayNoticeJoinsTheNoticesOfTheDay)
{
    ChooseChildBornOn({2019, 5, 5});
    ServeNotices({Notice("Un", "2026-05-01", "2026-05-30"), Notice("Deux", "2026-05-01", "2026-05-30")});
    Open();
    ASSERT_TRUE(Arrived());
    notices->CheckBirthday();
    notices->CheckBirthday();
    EXPECT_EQ(Names(*notices->news), QStringList({"Un", "Deux", NewsHandler::birthdayName}));
    QStringList shown{notices->Text()};
    // Six texts over three entries make two rounds, so the birthday must come exactly twice,
    // although it joined a list that had already arrived.
    for (int pick = 0; pick < 5; ++pick) {
        notices->SelectElement();
        shown << notices->Text();
    }
    EXPECT_EQ(shown.count(NewsHandler::birthdayName), 2) << shown.join(", ").toStdString();
}

class MovingBanners : public UiTest
{
protected:
    // `mover` is QML text, placed among the properties of `MovingBanner`. The positions expected
    // below rest on this canvas, 1000 wide, and this ribbon, 200 wide.
    MovingBanner* Show(const QByteArray& mover)
    {
        LoadQml("import Pavira.News; Item { Item { id: canvas; width: 1000; height: 400;"
                "  Rectangle { id: banner; width: 200; height: 60; y: 120; MovingBanner { canvas: canvas; " +
                mover + " } } } }");
        return Get<MovingBanner>();
    }
};

TEST_F(MovingBanners, CrossFromBeyondTheRightEdgeToBeyondTheLeftOneAndStartAgain)
{
    auto* mover = Show("padding: 50; interval: 1");
    int ended = 0;
    QObject::connect(mover, &MovingBanner::journeyEnd, [&ended] { ++ended; });
    // A start of 0 means that the crossing has not been laid out yet.
    ASSERT_TRUE(WaitFor([&] { return mover->StartX() != 0; }));
    EXPECT_EQ(mover->StartX(), 700);
    // The end lies 50 further out than the start, as much as the padding, which makes a journey of
    // 1450.
    EXPECT_EQ(mover->EndX(), -750);
    // One frame of travel is allowed for: 1450 in 5 s at 60 frames a second is about 4.8, and the
    // tolerance is 5.
    EXPECT_NEAR(mover->AnchoredX(), 700, 1000.0 / 60 * 1.5 / 5);
    EXPECT_EQ(mover->Item()->y(), 120);

    Step(2.5);
    // Half of the 5 s has passed: 700 - 1450 / 2 = -25.
    EXPECT_NEAR(mover->AnchoredX(), -25, 20);
    Step(2.6);
    EXPECT_EQ(mover->AnchoredX(), -750);
    // The ribbon arrived at 5 s, but `journeyEnd` is sent only when the interval of 1 s is over as
    // well.
    EXPECT_EQ(ended, 0);
    Step(1);
    EXPECT_EQ(ended, 1);
    Step(0.2);
    // At 290 a second, 0.2 s takes some 58 off 700, so the ribbon is still beyond 600.
    EXPECT_GT(mover->AnchoredX(), 600);
}

TEST_F(MovingBanners, StandStillWhileHiddenAndStartAfreshWhenShown)
{
    auto* mover = Show("timeOfTravel: 4");
    Step(1);
    mover->Item()->setVisible(false);
    const double left = mover->AnchoredX();
    Step(1);
    EXPECT_EQ(mover->AnchoredX(), left);
    mover->Item()->setVisible(true);
    Step();
    // Travel lowers x, so a greater value can only come from a fresh start at the right.
    EXPECT_GT(mover->AnchoredX(), left);
    EXPECT_NEAR(mover->AnchoredX(), mover->StartX(), 30);
}

TEST_F(MovingBanners, WhileRestingStopWhereTheyStandAndGoOnFromThere)
{
    auto* mover = Show("timeOfTravel: 4; interval: 1");
    int ended = 0;
    QObject::connect(mover, &MovingBanner::journeyEnd, [&ended] { ++ended; });
    Step(2);
    mover->setProperty("resting", true);
    // A rest does not stop the ribbon at once: it slows down over `settleTime`, and the extra 0.1
    // s makes sure that it stands.
    Step(MovingBanner::settleTime + 0.1);
    const double stood = mover->AnchoredX();
    // After 2 s of 4 the ribbon is near the middle of its way, about 0, and it drifts a little
    // further left while it slows.
    EXPECT_LT(stood, 0);
    EXPECT_GT(stood, -200) << "it slows to a stop";
    // New content on the ribbon, wider, asks for a crossing of its own.
    mover->Item()->setWidth(300);
    mover->Move();
    Step(5);
    EXPECT_EQ(mover->AnchoredX(), stood) << "it neither jumps back nor moves on";
    // A ribbon at rest must not keep the clock awake, even with a crossing still asked for.
    EXPECT_TRUE(Clock::Get().IsResting());

    mover->setProperty("resting", false);
    Step();
    EXPECT_LT(mover->AnchoredX(), stood);
    EXPECT_GT(mover->AnchoredX(), stood - 1) << "it takes up its pace from where it stood";
    Step(2);
    EXPECT_EQ(ended, 0) << "the crossing asked for stands in for the end of this one";
    EXPECT_GT(mover->AnchoredX(), stood) << "and starts once this one has ended";

    // At the end of a crossing as the rest begins, the next announcement waits for the rest's end.
    Step(4.5);
    // The new crossing takes 4 s and the interval after it 1 s, so the ribbon has arrived but its
    // `journeyEnd` is still due when the rest begins.
    EXPECT_EQ(mover->AnchoredX(), mover->EndX());
    mover->setProperty("resting", true);
    // Longer than the interval that was running. The announcement is held back all the same and
    // comes with the first frame after the rest.
    Step(3);
    EXPECT_EQ(ended, 0);
    mover->setProperty("resting", false);
    Step();
    EXPECT_EQ(ended, 1);
}

TEST_F(MovingBanners, WokenBetweenFramesGoOnWithTheNextFrame)
{
    auto* mover = Show("timeOfTravel: 4");
    Step(2);
    mover->setProperty("resting", true);
    Step(MovingBanner::settleTime + 0.1);
    const double stood = mover->AnchoredX();
    // A wake-up during the rest, as for the end of a pause elsewhere, is a frame that takes no time.
    Clock::Get().Step(0);
    {
        // A setter that never returned would hang the run instead of failing it. The braces end
        // the watchdog right after the call, so it covers nothing else.
        const Watchdog watchdog("a touch at rest never returned");
        mover->setProperty("resting", false);
    }
    EXPECT_EQ(mover->AnchoredX(), stood) << "the touch itself takes no step";
    Step();
    EXPECT_LT(mover->AnchoredX(), stood);
    Step(1);
    // The whole way is some 1400 in 4 s, so a second brings well over 100 even while the pace
    // picks up.
    EXPECT_LT(mover->AnchoredX(), stood - 100);
}

TEST_F(MovingBanners, WithoutAutomaticCrossingsWaitForMoveAndStayAtTheEnd)
{
    auto* mover = Show("automatic: false; startDelay: 2");
    Step(1);
    EXPECT_EQ(mover->AnchoredX(), mover->StartX());
    mover->Move();
    // Still within the `startDelay` of 2 s.
    Step(1.5);
    EXPECT_EQ(mover->AnchoredX(), mover->StartX());
    // Now 7.5 s after `Move`: the delay of 2 s and the crossing of 5 s are both over.
    Step(6);
    EXPECT_EQ(mover->AnchoredX(), mover->EndX());
    Step(3);
    EXPECT_EQ(mover->AnchoredX(), mover->EndX());
    mover->Move();
    // The ribbon is already under way after 1 s, so the delay of 2 s held up the first crossing
    // only.
    Step(1);
    EXPECT_LT(mover->AnchoredX(), mover->StartX());
    EXPECT_GT(mover->AnchoredX(), 0);
}

} // namespace
