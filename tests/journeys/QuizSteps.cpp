/*
 * Steps that several journeys share for getting to a quiz and answering it. The tutorial's two
 * halves report each step to the caller before acting on it; steps 7 to 9, between them, are the
 * caller's.
 */
#include "Journey.h"

// `asked` is called unchecked and must hold a function; `joined` may be empty.
void Journey::FollowTheQuizTutorialToItsQuiz(const std::function<void(int)>& asked,
                                             const std::function<void()>& joined)
{
    asked(0);
    Tap("joinClass");
    asked(1);
    Type("class_code", "pkd798");
    asked(2);
    Tap("class_join");
    asked(3);
    if (joined)
        joined();
    Tap("lead:classes");
    asked(4);
    Tap("lead:courses");
    asked(5);
    Tap("lead:quizzes");
    asked(6);
}

void Journey::FinishTheQuizTutorial(const std::function<void(int)>& asked)
{
    Tap(PointOf(See("answer:a"), {0.5, 0.85}));
    asked(10);
    Tap("quiz_submit");
    asked(11);
    Tap("next");
    asked(12);
    WaitUntilGone("tutorialText");
}

void Journey::GoToPlace(const QString& place)
{
    TapPlace(place);
    ReachScene("Quiz");
    WaitUntilGone("loadingBar");
}

void Journey::TapPlace(const QString& place)
{
    // The landscape is wider than the screen.
    auto* button = See("place:" + place);
    // Drags by the button's distance from the centre, at most 400 a time, until it lies in the
    // middle two thirds. In a window 1200 wide, a button 900 to the right takes two drags: 900,
    // 500, 100.
    for (int drag = 0; drag < 8; ++drag) {
        const QPoint centre(window->width() / 2, window->height() / 3);
        const int away = PointOf(button).x() - centre.x();
        if (std::abs(away) < window->width() / 3)
            break;
        Drag(centre, centre - QPoint(std::clamp(away, -400, 400), 0));
        See("place:" + place);
    }
    Tap("place:" + place);
}

void Journey::OpenTiles(const QStringList& names)
{
    for (const QString& name : names) {
        Tap(name);
        WaitUntilGone("loadingBar");
    }
}

void Journey::ChooseAnswers(const QStringList& answerIds)
{
    Tap("quiz_show_answers");
    Step(2.5);
    for (const QString& id : answerIds)
        Tap(PointOf(See("answer:" + id), {0.5, 0.85}));
}
