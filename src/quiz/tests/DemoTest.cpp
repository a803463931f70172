/*
 * Loads each demo quiz through ContentLoader and compares the result with the stored documents, to
 * show that no question or file gets lost.
 */
#include "quiz/content/ContentLoader.h"
#include "quiz/content/Readers.h"
#include "quiz/rules/Scoring.h"
#include "support/TestCloud.h"
#include "ui/LoadingBar.h"

using DemoQuizzes = PlatformTest;

TEST_F(DemoQuizzes, EveryQuizLoadsWholeWithAllItsFiles)
{
    TestCloud cloud(TestCloud::Demo);
    cloud.SignIn();
    LoadingBar bar;
    int loaded = 0;
    for (const DocumentSnapshot& game : cloud.List("Games")) {
        const QuerySnapshot stored = cloud.List("Games/" + game.id + "/Questions");
        if (stored.isEmpty())
            continue; // A news item.
        SCOPED_TRACE(game.id.toStdString());
        const auto quiz = Readers::ReadQuiz(game);
        ASSERT_TRUE(quiz);
        // A quiz either names no pricing category or one that Scoring has a price for.
        EXPECT_TRUE(quiz->record->pricing.isEmpty() || Scoring::Price(quiz->record->pricing));
        EXPECT_TRUE(
            cloud.Read("Courses/" + game["courseId"].ToText())["gamesOrder"].ToTextList().contains(game.id));

        const auto content = Await(ContentLoader::LoadContent(quiz->record, &bar));
        ASSERT_TRUE(content);
        // A question the loader leaves out makes its count smaller than the stored one.
        EXPECT_EQ(content->allRoundData.first().questions.size(), stored.size());
        EXPECT_FALSE(log.Has("No download URL"));
        ++loaded;
    }
    // Without this, the test would pass with every game skipped as a news item.
    EXPECT_GT(loaded, 0);
}
