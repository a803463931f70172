/*
 * Drives the news carousel from the documents of a test cloud to its pages, arrows and notices.
 * `CourseCarousel` adds games, builds the scene with a hidden tutorial and hands its
 * `ActualityHandler` to the tests. News come in two ways: `CheckNews` compares the course's date
 * with the one kept in `Settings` and loads on a change, while `OpenActualityPanel` shows them on
 * request whatever the date. Latency and failures are set on the cloud between the steps to make
 * loads overlap or fail. Lines counted in the log tell how many checks and loads took place.
 */
#include "CourseNewsTest.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "news/course/ActualityPanel.h"
#include "platform/Settings.h"
#include "support/Controls.h"

namespace {

class CourseCarousel : public CourseNewsTest
{
protected:
    void ShowCarousel()
    {
        // The tutorial starts hidden because `CheckNews` does nothing while it is visible.
        ShowScene("Item { id: tutorial; objectName: 'tutorial'; visible: false }\n"
                  "ActualityCarousel { tutorialPanel: tutorial }");
        handler = Get<ActualityHandler>();
    }

    /// Three games: pictures and a video, a sound without a text, a document alone.
    void AddThreeGames()
    {
        AddGame("a-fete", R"("name": "La fête de l'école", "introDescription": "Samedi, tous au jardin !",
            "gameIntroMediaFiles": [{"type": "image", "url": "@/demo/Images/art-garden/image"},
                                    {"type": "video", "url": "@/demo/Videos/soleil/video"}, {"type": "image", "url": ""},
                                    {"type": "image", "url": "@/demo/Images/art-jigsaw_farm/image"}],)");
        AddGame("b-chorale", R"("name": "La chorale", "introAudio": {"id": "chant", "type": "audio/mpeg"},
            "introDescription": "",)");
        AddGame("c-livret", R"("name": "Le livret", "description": "À lire en famille",
            "introPDF": {"id": "livret", "type": "application/pdf"}, "introPDFUrl": "https://example.org/x.pdf",)");
    }

    void WaitForLoad()
    {
        // Not loading would also be true after a failed load, so a finished one is asked for as
        // well. A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(WaitFor([this] { return handler->IsDoneLoadingNews() && !handler->IsLoading(); }));
        Render();
    }

    // Looked up at each call, so it follows the arrows.
    ActualityPanel* Shown() const { return handler->PanelAt(handler->CurrentPanel()); }

    ActualityHandler* handler = nullptr;
};

} // namespace

TEST_F(CourseCarousel, TheFirstCheckOpensTheNewsAndLaterOnesOnlyWhenTheCourseChanged)
{
    AddThreeGames();
    ShowCarousel();
    Get<QQuickItem>("tutorial")->setVisible(true);
    handler->CheckNews();
    Step(1);
    EXPECT_FALSE(log.Has("Check News")) << "the tutorial comes first";

    Get<QQuickItem>("tutorial")->setVisible(false);
    // The delay keeps the load running long enough for the panel to be seen open while it is still
    // loading.
    cloud.SetLatency(300);
    handler->CheckNews();
    EXPECT_TRUE(
        WaitFor([this] { return handler->IsLoading() && handler->Actualitypanel->Item()->isVisible(); }));
    WaitForLoad();
    cloud.SetLatency(0);
    // Kept once the load is done, in UTC with milliseconds. Later checks compare the course's date
    // with this text.
    EXPECT_EQ(Settings::Get().GetString(ActualityHandler::updateTimeKey), "2026-12-01T09:00:00.000Z");
    EXPECT_FALSE(IsShown("news_loading"));
    ASSERT_EQ(handler->Count(), 3);

    // Pictures first, then the video; the empty picture has no button.
    See("La fête de l'école");
    EXPECT_EQ(Shown()->mediaRow->Count(), 3);
    EXPECT_EQ(Shown()->mediaRow->Selected(), 0);
    // The media do not wrap as the pages do: the first has no button back.
    EXPECT_FALSE(IsShown("media_previous"));
    See("media_next");
    Shots("news-carousel");

    Tap("news_next");
    See("La chorale");
    EXPECT_TRUE(Shown()->IsDescriptionShown() && Shown()->IsSoundShown());
    EXPECT_FALSE(Shown()->IsMediaShown() || Shown()->IsPdfShown());
    See("media_play");
    ExpectChildSizedControls(window->contentItem(), "a sound");
    Shots("news-carousel-sound");

    Tap("news_next");
    See("quiz_open_pdf");
    ExpectChildSizedControls(window->contentItem(), "a document");
    Shots("news-carousel-document");
    EXPECT_TRUE(Shown()->IsPdfShown());
    EXPECT_FALSE(IsShown("La chorale"));
    // This is the third page of three, so next wraps round to the first, and previous then goes
    // from the first to the third.
    Tap("news_next");
    EXPECT_EQ(handler->CurrentPanel(), 0);
    Tap("news_previous");
    EXPECT_EQ(handler->CurrentPanel(), 2);

    PressBack();
    WaitUntilGone("News");
    handler->CheckNews();
    // The two are the check that loaded and this one. The check held back by the tutorial never
    // got that far.
    ASSERT_TRUE(WaitFor([this] { return log.Count("FIN DoCheckNews") == 2; }));
    Step(1);
    EXPECT_FALSE(IsShown("News")) << "nothing changed";

    // The date is what brings the news back. The order given here is empty, and the three games
    // still make three pages.
    SetCourse("2026-12-24T18:00:00Z", {});
    handler->CheckNews();
    See("News");
    WaitForLoad();
    EXPECT_EQ(handler->Count(), 3);
    // The carousel was left on its third page; a reload starts again from the first.
    EXPECT_EQ(handler->CurrentPanel(), 0);
    See("La fête de l'école");
}

TEST_F(CourseCarousel, OverlappingLoadsGiveOnePagePerGame)
{
    AddThreeGames();
    ShowCarousel();
    cloud.SetLatency(200);
    handler->OpenActualityPanel();
    handler->OpenActualityPanel();
    // The check comes 0.3 s after two openings, while answers are delayed, so their loads can run
    // into one another.
    Step(0.3);
    handler->CheckNews();
    WaitForLoad();
    ASSERT_TRUE(WaitFor([this] { return log.Has("FIN DoCheckNews"); }));
    // The check may have begun a load after the first wait ended, so the wait is repeated once the
    // check is over.
    WaitForLoad();
    EXPECT_EQ(handler->Count(), 3);

    // A page left over from an overtaken load would show as a second visible one.
    int shown = 0;
    for (int i = 0; i < handler->Count(); ++i)
        shown += handler->PanelAt(i)->Item()->isVisible();
    EXPECT_EQ(shown, 1);
}

TEST_F(CourseCarousel, AFailedQueryLeavesAUsableNoticeAndIsTriedAgainOnRequest)
{
    AddThreeGames();
    ShowCarousel();
    // Requests are counted from this call on, so 1 is the very next one.
    cloud.FailRequest(1, 403);
    handler->OpenActualityPanel();
    See("news_failed");
    // A failure ends the loading without marking the news as loaded, which is how the two outcomes
    // are told apart.
    EXPECT_FALSE(handler->IsLoading() || handler->IsDoneLoadingNews());
    EXPECT_FALSE(IsShown("news_loading"));
    Shots("news-carousel-failed");

    Tap("retry");
    WaitForLoad();
    EXPECT_EQ(handler->Count(), 3);
    EXPECT_FALSE(IsShown("news_failed"));
}

TEST_F(CourseCarousel, AMalformedGameIsLeftOutAndAnEmptyCourseClosesTheNewsUnlessAskedFor)
{
    // Without a `name` the game cannot be shown. The carousel skips it and reads on, whereas the
    // list in CourseListTest.cpp stops at a game it cannot read.
    AddGame("broken", R"("description": "Sans titre",)");
    AddGame("seule", R"("name": "Une seule nouvelle", "description": "Et pas de flèches",)");
    ShowCarousel();
    handler->OpenActualityPanel();
    WaitForLoad();
    EXPECT_EQ(handler->Count(), 1);
    EXPECT_TRUE(log.Has("broken is left out"));
    See("Une seule nouvelle");
    EXPECT_FALSE(IsShown("news_next") || IsShown("news_previous"));
    EXPECT_FALSE(handler->PanelAt(0)->IsMediaShown());
    Shots("news-carousel-single");

    PressBack();
    WaitUntilGone("News");
    cloud.services().documents().Remove("Games/broken");
    cloud.services().documents().Remove("Games/seule");
    // Opening the news keeps no date, so this check still finds the course changed and loads
    // again. The 2 below counts the opening's load and this one.
    handler->CheckNews();
    ASSERT_TRUE(WaitFor([this] { return log.Count("CHARGEMENT doGetNews") == 2 && !handler->IsLoading(); }));
    EXPECT_EQ(handler->Count(), 0);
    WaitUntilGone("News");

    // The same empty course, but asked for: the panel stays open with its notice, where the check
    // above closed it.
    handler->OpenActualityPanel();
    See("news_none");
    Shots("news-carousel-empty");
}

TEST_F(CourseCarousel, ACheckDuringTheChildsOwnLoadLeavesTheNewsOpen)
{
    // There is no game at all, so a check by itself would close the news. The opening made before
    // it must win.
    SetCourse("2027-01-05T10:00", {});
    ShowCarousel();
    cloud.SetLatency(200);
    handler->OpenActualityPanel();
    handler->CheckNews();
    ASSERT_TRUE(WaitFor([this] { return log.Count("CHARGEMENT doGetNews") == 2 && !handler->IsLoading(); }));
    See("news_none");
}

TEST_F(CourseCarousel, AReloadThatFailsIsTriedAgainOnRequestAndByTheNextCheck)
{
    AddThreeGames();
    ShowCarousel();
    handler->OpenActualityPanel();
    WaitForLoad();
    PressBack();
    WaitUntilGone("News");

    // The check's query passes and its load's fails.
    cloud.FailRequest(2, 403);
    handler->CheckNews();
    See("news_failed");
    EXPECT_FALSE(handler->IsDoneLoadingNews());
    EXPECT_EQ(Settings::Get().GetString(ActualityHandler::updateTimeKey), "")
        << "the date is kept only once its news are loaded";

    cloud.FailRequest(1, 403);
    Tap("retry");
    // The third load, after the opening's and the check's.
    ASSERT_TRUE(WaitFor([this] { return log.Count("CHARGEMENT doGetNews") == 3 && !handler->IsLoading(); }));
    See("news_failed");

    PressBack();
    WaitUntilGone("News");
    // The failed loads kept no date, so the course still counts as changed and this check loads a
    // fourth time.
    handler->CheckNews();
    See("News");
    WaitForLoad();
    EXPECT_EQ(log.Count("CHARGEMENT doGetNews"), 4);
    EXPECT_EQ(handler->Count(), 3);
    See("La fête de l'école");
    EXPECT_EQ(Settings::Get().GetString(ActualityHandler::updateTimeKey), "2026-12-01T09:00:00.000Z");
}

TEST_F(CourseCarousel, OpeningTheNewsWhileACheckLoadsThemKeepsThemOpenWhenThereIsNone)
{
    SetCourse("2027-01-05T10:00", {});
    ShowCarousel();
    cloud.SetLatency(300);
    handler->CheckNews();
    ASSERT_TRUE(WaitFor([this] { return handler->IsLoading(); }));
    // Joins the load that the check has begun instead of starting another, and turns it into one
    // that was asked for.
    handler->OpenActualityPanel();
    // A second check of the same date leaves that load to end.
    handler->CheckNews();
    ASSERT_TRUE(WaitFor([this] { return log.Count("FIN DoCheckNews") == 2; }));
    WaitForLoad();
    // Gives a late closing the time to show itself.
    Step(1);
    See("news_none");
    EXPECT_EQ(log.Count("CHARGEMENT doGetNews"), 1);
}

TEST_F(CourseCarousel, TheArrowsPointTheWayTheDotsRead)
{
    AddThreeGames();
    ShowCarousel();
    handler->OpenActualityPanel();
    WaitForLoad();
    auto& languages = LanguageManager::Get();
    for (const int language : {Constants::LANGFR, Constants::LANGIT}) {
        languages.SetLanguage(language);
        Render();
        SCOPED_TRACE(languages.CurrentLangName().toStdString());
        const auto xOf = [this](const QString& name) { return PointOf(See(name)).x(); };
        const QString next = languages.GetText("news_next");
        const bool nextOnTheLeft = xOf(next) < xOf(languages.GetText("news_previous"));
        // The arrows change sides with the language: in LANGIT next lies on the left, in LANGFR on
        // the right.
        EXPECT_EQ(nextOnTheLeft, language == Constants::LANGIT);
        EXPECT_EQ(See(next)->property("glyph"), nextOnTheLeft ? "left" : "right");
        // The next page's dot lies the way the next arrow points.
        EXPECT_EQ(xOf(languages.GetText("news_page", {"2", "3"})) <
                      xOf(languages.GetText("news_page", {"1", "3"})),
                  nextOnTheLeft);
        // Next leads to the second page on whichever side it lies. Going back to page 0 lets the
        // following language start from the same place.
        Tap(next);
        EXPECT_EQ(handler->CurrentPanel(), 1);
        Tap(languages.GetText("news_previous"));
        EXPECT_EQ(handler->CurrentPanel(), 0);
    }
    // `LanguageManager` is one shared instance, so the language is put back before the test ends.
    languages.SetLanguage(Constants::LANGFR);
}
