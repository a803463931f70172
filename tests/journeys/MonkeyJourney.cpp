#include "Journey.h"

#include "platform/SceneStage.h"
#include "support/LongRun.h"
#include "ui/input/InputManager.h"

#include <random>

namespace {

const QStringList places{"school", "home", "youthMovement", "synagogue"};

/// What a parent presses where the back key is held on purpose, and where it is: to leave a quiz, or past
/// the details that a place needs once. From the child list, the way on is to choose Léa again.
struct WayOn {
    QString button;
    /// A scene, or a panel that must be shown. A button is found by its text too, and another screen may
    /// have one with the same: the menu's door says "Quitter" as the quiz's does. Pressing that one, under
    /// a dialog that takes the tap, would leave the back key unpressed for good.
    QString where;
};
const QList<WayOn> waysOn{{"quiz_leave", "Quiz"}, {"settings_next", "importantInfoPanel"}};

/// Sends a child's idea of input, from a seed that replays it: PAVIRA_MONKEY_SEED=<seed> and the test's name.
class MonkeyJourney : public Journey
{
protected:
    static std::uint32_t ChooseSeed()
    {
        bool given = false;
        const auto seed = qEnvironmentVariable("PAVIRA_MONKEY_SEED").toUInt(&given);
        // The short slice keeps to one seed, so that every run sends the same input; a long run finds new.
        return given ? seed : LongRun() ? std::random_device()() : 1;
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool OneIn(int chances) { return Between(1, chances) == 1; }
    QPoint AnyPoint() { return {Between(0, window->width() - 1), Between(0, window->height() - 1)}; }

    static QString Scene() { return SceneStage::Current()->ActiveScene(); }

    /// The main menu, with nothing over it and nothing on its way.
    bool AtTheMainMenu() const
    {
        return Scene() == "Menu" && !IsShown("exitTransition") && IsShown("menu_avatar") &&
               !Get<InputManager>()->BackButton();
    }

    /// One input: mostly taps, then drags, back keys and pauses. Now and then it heads for the quiz scene,
    /// where a child spends most of the time.
    QString Act()
    {
        const int roll = Between(1, 100);
        if (roll <= 4 && Scene() == "Menu") {
            const QString place = places[Between(0, 3)];
            const auto* button = Find("place:" + place);
            if (button && window->contentItem()->contains(PointOf(button))) {
                Tap(PointOf(button));
                return "tap place:" + place;
            }
        }
        if (roll <= 55) {
            const QPoint point = AnyPoint();
            Tap(point);
            return QString("tap %1,%2").arg(point.x()).arg(point.y());
        }
        if (roll <= 75) {
            const QPoint from = AnyPoint(), to = AnyPoint();
            Drag(from, to, Between(2, 12));
            return QString("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
        }
        if (roll <= 88) {
            PressBack();
            return "back";
        }
        const double seconds = Between(1, 20) / 10.0;
        Step(seconds);
        return "wait " + QString::number(seconds);
    }

    /// Goes back the way a parent would: the back key, and the way on where a screen holds it.
    bool FindTheWayBack()
    {
        for (int attempt = 0; attempt < 30; ++attempt) {
            // A change of scene waits for the network, and a loading bar or a blocker holds the back key
            // meanwhile.
            (void)WaitFor([this] {
                return !IsShown("exitTransition") && !IsShown("loadingBar") && !IsShown("inputBlocker");
            });
            WaitForBackgroundWork();
            Step(0.5);
            if (AtTheMainMenu())
                return true;
            // A button is tapped once it stands still where a frame showed it: a list that has just been
            // filled again lays its tiles out at the next frame, and until then its first tile lies over
            // the one that adds a child.
            // After a few back keys, also the arrow on screen, as a parent who sees it would.
            const auto on = std::ranges::find_if(waysOn, [this](const WayOn& way) {
                return (Scene() == way.where || IsShown(way.where)) && IsShown(way.button);
            });
            if (on != waysOn.end()) {
                Tap(on->button);
            } else if (IsShown("child_add") && IsShown("Léa") && !Get<InputManager>()->BackButton()) {
                Tap(IsShown("child_play") ? "child_play" : "Léa");
            } else if (attempt >= 10 && attempt % 2 == 0 && IsShown("back")) {
                Tap("back");
            } else {
                PressBack();
            }
        }
        Shot(QString("monkey-lost-%1").arg(seed));
        return false;
    }

    /// The items that hold the back key now, with their opacity: one that has faded out still holds it.
    static QStringList BackKeyHolders(const QQuickItem* item, QStringList found = {})
    {
        for (const QObject* child : item->children()) {
            if (child->inherits("BackKeyBlocker") && item->isVisible())
                found << QString("%1 (%2)").arg(item->objectName(), QString::number(item->opacity()));
        }
        for (const QQuickItem* child : item->childItems())
            found = BackKeyHolders(child, found);
        return found;
    }

    std::string Where() const
    {
        QStringList shown;
        for (const char* name : {"menu_avatar", "loadingBar", "inputBlocker", "exitTransition"}) {
            if (IsShown(name))
                shown << name;
        }
        const QQuickItem* back = Get<InputManager>()->BackButton();
        const QString button = !back ? "none" : back->parentItem() ? back->parentItem()->objectName() : "?";
        return QString("scene %1, shown: %2, back button: %3, back key held by: %4")
            .arg(Scene(), shown.join(' '), button, BackKeyHolders(window->contentItem()).join(", "))
            .toStdString();
    }

    const std::uint32_t seed = ChooseSeed();
    std::mt19937 random{seed};
};

TEST_F(MonkeyJourney, RandomInputAlwaysLeavesAWayBackToTheMainMenu)
{
    const int inputs = Rounds(10'000, 300);
    constexpr int checkEvery = 50;
    // A long run goes on past a lost way, in a fresh start, so that the rest of its input is still sent.
    constexpr int lostWaysToGoOnFrom = 5;
    std::printf("Seed %u, %d inputs\n", seed, inputs);
    RecordProperty("seed", std::to_string(seed));
    // With no limit on her screen time: once it is up, only an adult can bring her back to the menu.
    const Fields unlimited{{"lastLoginDate", Clock::Get().Now()}, {"timerMaxValue", 0}, {"remainingTime", 0}};
    StartPlaying(unlimited);

    QStringList recent;
    QSet<QString> scenes;
    int lostWays = 0;
    for (int input = 1; input <= inputs; ++input) {
        const int failures = lostWays > 0 ? 0 : -1;
        const int qmlWarnings = log.Count(".qml:");
        recent << Act();
        if (recent.size() > 8)
            recent.removeFirst();
        Step(Between(0, 10) * Clock::frameTime);
        scenes << Scene();
        const auto last = [&] { return recent.join(", ").toStdString(); };
        ASSERT_TRUE(failures == 0 ? log.Count(".qml:") == qmlWarnings : !HasFailure())
            << "At input " << input << " of seed " << seed << "; the last were: " << last();

        if (input % checkEvery != 0 && input != inputs)
            continue;
        if (!FindTheWayBack()) {
            ADD_FAILURE() << "No way back after input " << input << " of seed " << seed
                          << "; the last were: " << last() << "; " << Where();
            if (!LongRun() || ++lostWays > lostWaysToGoOnFrom)
                return;
            Restart();
            ReachScene("Menu");
            ChooseChild("Léa");
        }
    }
    EXPECT_TRUE(scenes.contains("Quiz")) << "The quiz scene was never reached with seed " << seed;
    Shot("monkey-end");
}

} // namespace
