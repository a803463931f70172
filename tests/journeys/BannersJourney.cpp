/*
 * Tests the two ribbons that cross the menu: where they may show, what a tap on them opens and
 * which page follows. Links go to a recorder in place of a browser, so the tests can read the
 * addresses. Because the ribbons keep moving, the helpers measure them again and again until they
 * reach the wanted place, and throw if they don't.
 */
#include "Journey.h"

#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "platform/Deployment.h"
#include "support/OpenedLinks.h"

namespace {

class BannersJourney : public Journey
{
protected:
    // The opener is put in place before StartPlaying launches the application. The member
    // initialiser below has already made the recorder when this body runs.
    BannersJourney() { Platform::Get().Provide<UrlOpener>(links); }

    /// Waits until the banner has slid wholly into view, between the menu's corners.
    QQuickItem* WaitForBanner(const QString& name)
    {
        QQuickItem* ribbon = See(name);
        // In a window 1000 wide, the ribbon's left edge must be past 200 and its right edge before
        // 800. A ribbon wider than 60% of the window could not satisfy both.
        const bool inView = WaitFor([&] {
            const QRectF seen = ribbon->mapRectToScene(ribbon->boundingRect());
            return seen.left() > window->width() * 0.2 && seen.right() < window->width() * 0.8;
        });
        if (!inView)
            throw std::runtime_error(name.toStdString() + " never came into view");
        return ribbon;
    }

    /// On both screens, the bottom ribbon as it comes out from behind the buttons on the right, in French and
    /// in Hebrew.
    void ShootTheRibbonComingOut(const QString& name)
    {
        auto& languages = LanguageManager::Get();
        const int language = languages.CurrentLang();
        const QSize size = window->size();
        for (const QSize screen : {squareScreen, wideScreen}) {
            Resize(screen);
            StirTheMenu();
            const QQuickItem* ribbon = See("promotionBanner");
            const QQuickItem* lane = ribbon->parentItem();
            const double end = lane->mapRectToScene(lane->boundingRect()).right();
            const double fade = lane->property("fade").toDouble();
            // The left edge must have come in by more than one fade width but less than two. With
            // the lane ending at 800 and a fade of 40, that is between 720 and 760, where the
            // ribbon's start is just clear of the fade.
            if (!WaitFor([&] {
                    const double left = ribbon->mapRectToScene(ribbon->boundingRect()).left();
                    return left > end - 2 * fade && left < end - fade;
                }))
                throw std::runtime_error("The ribbon never came out");
            for (const int shown : {Constants::LANGFR, Constants::LANGIT}) {
                languages.SetLanguage(shown);
                Shot(name + '-' + languages.CurrentLangName() + (screen == wideScreen ? "-20x9" : "-4x3"));
            }
        }
        // The language and size found at the start are put back, as the caller's later steps run
        // in the same application.
        languages.SetLanguage(language);
        Resize(size);
    }

    std::shared_ptr<OpenedLinks> links = std::make_shared<OpenedLinks>();
};

// Goes from the ribbons' place on the menu to their details and the opened page, and ends on the
// menu, which must still answer a tap.
TEST_F(BannersJourney, TheMenuBannersOpenTheirDetailsAndTheirPages)
{
    StartPlaying();
    WaitForBanner("noticeBanner");
    WaitForBanner("promotionBanner");
    Shots("journey-menu-banners");

    // The ribbons show only between the buttons at the corners, whatever the shape of the screen.
    const std::pair<const char*, std::vector<const char*>> lanes[] = {
        {"promotionBanner", {"menu_announcements", "menu_news", "menu_avatar", "menu_favourites"}},
        {"noticeBanner", {"tuto_help"}}};
    const QSize size = window->size();
    for (const QSize screen : {squareScreen, wideScreen}) {
        Resize(screen);
        for (const auto& [ribbon, buttons] : lanes) {
            const QQuickItem* lane = Get<QQuickItem>(ribbon)->parentItem();
            const QRectF shown = lane->mapRectToScene(lane->boundingRect());
            // Clipping is what lets the lane stand for the ribbon: nothing is drawn outside the
            // lane, so a lane clear of the buttons is enough wherever the ribbon is at that
            // moment.
            EXPECT_TRUE(lane->clip());
            for (const char* button : buttons) {
                const QQuickItem* corner = See(button);
                EXPECT_FALSE(shown.intersects(corner->mapRectToScene(corner->boundingRect())))
                    << button << " at " << screen.width() << "x" << screen.height();
            }
        }
    }
    Resize(size);
    ShootTheRibbonComingOut("journey-menu-banner-coming-out");

    // A board over the menu dims the banners with everything else.
    Tap("menu_announcements");
    See("back");
    Shots("journey-banners-under-board");
    Tap("back");
    WaitUntilGone("Announcements");

    // The point is taken as soon as the ribbon is in view, since a place measured earlier would be
    // out of date.
    Tap(PointOf(WaitForBanner("promotionBanner")));
    See("banner_open_link");
    Shots("journey-banner-details");
    Tap("banner_open_link");
    // An assertion that ends the test, because the next line reads the first address and the list
    // could be empty.
    ASSERT_EQ(links->opened.size(), 1);
    EXPECT_TRUE(links->opened[0].startsWith("https://pavira.example/nouveautes/"))
        << links->opened[0].toStdString();
    Tap("close");
    WaitUntilGone("promotionDetails");

    Tap(PointOf(WaitForBanner("noticeBanner")));
    See("noticeDetails");
    // The promotion was closed by its button; here the device's Back has to close the details.
    PressBack();
    WaitUntilGone("noticeDetails");
    Tap("menu_avatar");
    See("shop_validate");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(BannersJourney, OnTheChildsBirthdayTheNoticesWishItToo)
{
    // This birthday, six years ago today, replaces the default one that is set half a year away to
    // avoid the greeting.
    StartPlaying({{"birthday", Clock::Get().Now().date().addYears(-6).startOfDay()}});
    // The greeting lies over the menu at the start and has to be dismissed before the notices can
    // be tapped.
    Tap("birthday_thanks");
    WaitUntilGone("BirthdayPanel");
    const auto* notices = Get<QObject>("noticeBanner");
    // The wish joins the round of the notices: it comes within one round of crossings, a second at a time.
    for (int second = 0; second < 150 && notices->property("text") != "Happy Birthday !"; ++second) {
        if (second % 10 == 0)
            StirTheMenu();
        Skip(1);
    }
    ASSERT_EQ(notices->property("text"), "Happy Birthday !");
    Tap(PointOf(WaitForBanner("noticeBanner")));
    Tap("banner_open_link");
    // Comparing whole lists also proves that the tap opened one page and no other.
    EXPECT_EQ(links->opened, QStringList{Deployment::Get().birthdayLink});
    Shots("journey-birthday-notice");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
