/*
 * Checks the rules that turn points into ranks and stars, put quizzes and questions in order and
 * word the explanation of an answer. They are called directly with small values, without a scene
 * or a database.
 */
#include "quiz/rules/Ordering.h"
#include "quiz/rules/RankLabelsConfig.h"
#include "quiz/rules/Scoring.h"
#include "quiz/rules/Verdict.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;

TEST(Ranks, AScoreHasTheHighestRankItReachesAndTheLowestItDoesNot)
{
    // The ranks are unsorted on purpose, and two share the threshold 100. The one listed first
    // wins, so 100 points give "silver" and not "twin".
    const RankLabelsConfig config{.defaultRank = {0, "none"},
                                  .ranks = {{500, "gold"}, {0, "bronze"}, {100, "silver"}, {100, "twin"}}};
    const std::tuple<int, QString, QString> cases[] = {
        {-1, "none", "bronze"}, {99, "bronze", "silver"}, {100, "silver", "gold"}, {600, "gold", ""}};
    // The next rank needs strictly more points: at 100 it is "gold". At 600 there is none, and
    // value_or supplies an empty label.
    for (const auto& [points, rank, next] : cases) {
        EXPECT_EQ(config.FindRank(points).labelKey, rank);
        EXPECT_EQ(config.FindNextRank(points).value_or(RankLabelsConfig::RankLabel()).labelKey, next);
    }
}

TEST(Ranks, DisplayedPointsRoundHalvesToEven)
{
    const RankLabelsConfig config{.pointsMultiplier = 2.5};
    // 1 × 2.5 = 2.5 goes down to 2, while 3 × 2.5 = 7.5 goes up to 8.
    for (const auto [raw, displayed] : {std::pair{1, 2}, {3, 8}, {5, 12}, {-1, -2}})
        EXPECT_EQ(config.ModifiedPoints(raw), displayed);
}

TEST(Scoring, AStarTakesAFullFifth)
{
    // A star stands for 20 percent and a part of one is dropped: 99 / 20 = 4.95 gives 4 stars.
    for (const auto [points, stars] :
         {std::pair{0, 0}, {19, 0}, {20, 1}, {60, 3}, {70, 3}, {99, 4}, {100, 5}})
        EXPECT_EQ(Scoring::Stars(*Scoring::Percent(points, 100)), stars) << points;
    EXPECT_EQ(Scoring::Percent(14, 20), 70);
    // Without a maximum there is no percentage, so the result is empty and must be tested before
    // it is read.
    EXPECT_FALSE(Scoring::Percent(0, 0));
}

TEST(Ordering, NamedQuizzesComeFirstAndOnlyNamedQuestionsArePlayed)
{
    QList<QuizPtr> quizzes;
    QList<QuestionPtr> questions;
    for (const QString id : {"a", "b", "c", "d"}) {
        quizzes << std::make_shared<Quiz>(Quiz{.id_quiz = id, .id_Order = "key-" + id});
        questions << std::make_shared<QuestionData>();
        questions.last()->id_question = id;
    }

    // Quizzes are matched by id_Order, so "d" names none of them. Those not named follow in their
    // old order.
    EXPECT_THAT(Ordering::Quizzes(quizzes, {"key-d", "nothing", "b", "d"}),
                ElementsAre(quizzes[3], quizzes[1], quizzes[0], quizzes[2]));
    // Questions are matched by id_question. Naming "c" twice plays it twice, and "b" is left out.
    EXPECT_THAT(Ordering::Questions(questions, {"c", "nothing", "a", "c"}),
                ElementsAre(questions[2], questions[0], questions[2]));
}

TEST(Explanation, AnUnfilledFeedbackIsMadeFromTheRightAnswer)
{
    const auto missing = FeedbackData::Missing();
    QuestionClassicData choice;
    choice.answers = {{.answerText = "Cat"},
                      {.answerText = "Cow", .answerImg = "cow.png", .isCorrect = true}};
    EXPECT_EQ(Explain(choice, Verdict::True, {"Bravo"}).feedbackText, "Bravo");
    EXPECT_EQ(Explain(choice, Verdict::True, missing).feedbackText, "C'est juste ! Tu as répondu :\n\nCow");
    // A picture that is named but empty makes the whole feedback unfilled, so even its text "Oh
    // no" is replaced.
    const auto lostPicture = Explain(choice, Verdict::False, {"Oh no", ""});
    EXPECT_EQ(lostPicture.feedbackText, "La réponse était : Cow");
    EXPECT_EQ(lostPicture.feedbackImage, "cow.png");
    // With no right answer left to quote, the explanation is empty.
    choice.answers.removeLast();
    EXPECT_EQ(Explain(choice, Verdict::False, missing).feedbackText, "");

    QuestionOpenData open;
    open.answer.answerText = "7";
    EXPECT_EQ(Explain(open, Verdict::Wait, missing).feedbackText, "Le professeur va corriger ta réponse.");
    open.answer.autoCorrect = true;
    EXPECT_EQ(Explain(open, Verdict::False, missing).feedbackText, "C'est faux, la réponse était :\n\n7");
}
