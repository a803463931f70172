/*
 * Drives the news list from the course's `gamesOrder` and the games it names to the tiles, the
 * players and the notices on screen. `AddListedGame` writes games with all the fields the strict
 * reading asks for, and `ShowList` loads the scene and waits for the loader's first result. The
 * tests compare `actualityList`, which has an entry for each place in the order, with
 * `TileTitles`, the entries that children get to see. After a change to the documents,
 * `GetActuality` or the retry button reads them again.
 */
#include "CourseNewsTest.h"
#include "localisation/LanguageManager.h"
#include "news/course/ActualityLoader.h"
#include "support/Controls.h"

using testing::ElementsAre;

namespace {

class CourseList : public CourseNewsTest
{
protected:
    /// A game as the list wants it. `members` replace or add to its fields, each followed by a comma.
    void AddListedGame(const QString& id, const QString& members)
    {
        // The members stand last, so a field named twice takes its value from them. Giving both
        // texts to one `arg` call fills the two places in a single pass, and a percent sign inside
        // `id` or `members` is not taken for a place.
        AddGame(id, QString(R"("name": "%1", "introDescription": "", "gameIsAvailableForKids": true,
            "introPDFUrl": "", "coverImage": {"id": "cover"}, "introPDF": null, "introAudio": null,
            "gameIntroMediaFiles": [], %2)")
                        .arg(id, members));
    }

    void ShowList()
    {
        ShowScene("Card { x: 160; y: 80; width: 960; height: 640\n"
                  "    ActualityList { anchors.fill: parent; anchors.margins: 28 } }");
        loader = Get<ActualityLoader>();
        // Empty and failed lists end the wait too, so a test has to check the stage it expects.
        ASSERT_TRUE(WaitFor([this] { return loader->CurrentStage() != ActualityLoader::Loading; }));
        Render();
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (const ActualityData& item : loader->actualityList)
            titles << item.title;
        return titles;
    }

    ActualityLoader* loader = nullptr;
};

} // namespace

TEST_F(CourseList, TheCourseOrderGivesTheListAndChildrenSeeOnlyWhatIsMeantForThem)
{
    // "cache" is not for children, "A" comes twice and "gone" has no game. "unlisted", added
    // below, is a game that the order does not name.
    SetCourse("2026-12-01T09:00:00Z", {"cache", "B", "A", "A", "gone"});
    cloud.PutFile("Images/cover-a/image", DemoArtPng("jigsaw_sea", {320, 200}), "image/png");
    cloud.PutFile("PDF/autre/pdf", "%PDF-1.4", "application/pdf");
    AddListedGame("cache", R"("gameIsAvailableForKids": false, "introDescription": "Pas encore",)");
    AddListedGame("B", R"("name": "Le spectacle", "introDescription": "Un film et une fiche",
        "introPDF": {"id": "livret", "type": "application/pdf"},
        "gameIntroMediaFiles": [{"type": "video", "url": "@/demo/Videos/pluie/video"}],)");
    AddListedGame("A", R"("name": "La kermesse", "introDescription": "Deux images et un chant",
        "coverImage": {"id": "cover-a"},
        "introAudio": {"id": "chant", "type": "audio/mpeg"}, "introPDFUrl": "https://example.org/a.pdf",
        "introPDF": {"id": "autre", "type": "application/pdf"},
        "gameIntroMediaFiles": [{"type": "image", "url": "@/demo/Images/art-garden/image"},
                                {"type": "image", "url": "@/demo/Images/art-jigsaw_farm/image"}],)");
    AddListedGame("unlisted", "");
    ShowList();

    // Five places give five entries: the repeated game comes twice, and the absent one leaves a
    // blank.
    EXPECT_THAT(Titles(), ElementsAre("cache", "Le spectacle", "La kermesse", "La kermesse", ""));
    // The tiles leave out the entry that is not for children and the blank one, so three of the
    // five remain.
    EXPECT_THAT(loader->TileTitles(), ElementsAre("Le spectacle", "La kermesse", "La kermesse"));
    EXPECT_EQ(loader->ShownTile(), 0) << "an item that children may not see is not shown at first either";
    EXPECT_TRUE(loader->videoPlayer->IsActive());
    EXPECT_FALSE(loader->imageDisplay->IsActive() || loader->audioPlayer->IsActive());
    See("Un film et une fiche");
    See("quiz_open_pdf");
    // This game has a document but an empty `introPDFUrl`, and the link button depends on the
    // latter.
    EXPECT_FALSE(IsShown("quiz_open_link"));

    Tap("La kermesse");
    See("Deux images et un chant");
    EXPECT_EQ(loader->imageDisplay->URL(), media.Url("/demo/Images/art-jigsaw_farm/image"))
        << "the last picture is the one shown";
    EXPECT_TRUE(loader->audioPlayer->IsActive());
    EXPECT_FALSE(loader->audioPlayer->URL().contains('$'));
    EXPECT_FALSE(loader->videoPlayer->IsActive());
    See("quiz_open_link");
    ASSERT_TRUE(WaitFor([this] { return !loader->imageDisplay->IsLoading(); }));
    ExpectChildSizedControls(window->contentItem(), "the list");
    Shots("news-list");

    // Each item opens its own document.
    cloud.Reset();
    // Comes after a reset, so that only the requests of this tap are counted. "autre" is the
    // document of the game now shown; the game shown before it has "livret".
    Tap("quiz_open_pdf");
    ASSERT_TRUE(WaitFor([this] { return cloud.Requests().filter("PDF").size() == 1; }));
    EXPECT_THAT(cloud.Requests().filter("PDF").first().toStdString(), testing::HasSubstr("autre"));
}

TEST_F(CourseList, AnUnreadableGameEndsTheReadingAndTheFirstItemSaysThereIsNoNews)
{
    SetCourse("2026-12-01T09:00:00Z", {"x", "y", "z"});
    AddListedGame("x", "");
    AddListedGame("y", R"("coverImage": {"id": "missing"},)");
    AddListedGame("z", "");
    ShowList();

    const QString placeholder = LanguageManager::Get().GetText("news_placeholder_title");
    // "x" can be read, but "y" ends the reading. The first entry then turns into the placeholder,
    // "y" and "z" stay blank, and a single tile is left.
    EXPECT_THAT(Titles(), ElementsAre(placeholder, "", ""));
    EXPECT_EQ(loader->actualityList[0].description, LanguageManager::Get().GetText("news_placeholder_text"));
    EXPECT_THAT(loader->TileTitles(), ElementsAre(placeholder));
    EXPECT_TRUE(log.Has("The news list stops short"));
}

TEST_F(CourseList, NoNewsOneItemAndAFailureEachHaveTheirScreen)
{
    // An absent course counts as having no news, not as a failure.
    cloud.services().documents().Remove("Courses/news");
    ShowList();
    EXPECT_EQ(loader->CurrentStage(), ActualityLoader::Empty);
    See("news_none");
    Shots("news-list-empty");

    SetCourse("2026-12-01T09:00:00Z", {"seule"});
    AddListedGame("seule", R"("introDescription": "Toute seule",)");
    loader->GetActuality();
    See("Toute seule");
    // With one item there is nothing to choose from, so the list itself is not shown.
    EXPECT_FALSE(loader->IsListShown());

    // A text where a list of texts belongs breaks the form of the course, which gives the failure
    // screen instead of the empty one.
    cloud.Put("Courses/news", {{"gamesOrder", "seule"}});
    loader->GetActuality();
    See("news_failed");
    EXPECT_TRUE(log.Has("The news list could not be read"));
    Shots("news-list-failed");

    // The course is put right before the tap, so the retry alone must bring the item back.
    SetCourse("2026-12-01T09:00:00Z", {"seule"});
    Tap("retry");
    See("Toute seule");
}
