#include "Journey.h"

void Journey::GoToPlace(const QString& place)
{
    // The landscape is wider than the screen.
    auto* button = See("place:" + place);
    for (int drag = 0; drag < 8; ++drag) {
        const QPoint centre(window->width() / 2, window->height() / 3);
        const int away = PointOf(button).x() - centre.x();
        if (std::abs(away) < window->width() / 3)
            break;
        Drag(centre, centre - QPoint(std::clamp(away, -400, 400), 0));
        See("place:" + place);
    }
    Tap("place:" + place);
    ReachScene("Quiz");
    WaitUntilGone("loadingBar");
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
