#include "Figure.h"
#include "journeys/Journey.h"
#include "shell/input/RestWatch.h"

#include <QEventLoop>
#include <QTimer>

#include <malloc.h>

namespace {

/// The whole app as a family uses it, on the journeys' device: its clock moves only when stepped, and the
/// figures step it in real time, a frame every sixtieth of a second, as the app's own clock would tick.
class Usage : public Journey
{
public:
    void TestBody() override {}

    /// Frames drawn in ten seconds on a screen on which nothing moves: a school's class list, with a child
    /// signed in. The main menu is left out on purpose: its signs sway, its avatar breathes and its banners
    /// cross until it has been left alone for a while, which `MenuRestFrames` measures; what it draws while
    /// it moves goes to the log for comparison.
    double IdleFrames()
    {
        ReachTheMenu();
        // A hand on the device, so that the menu moves throughout the ten seconds instead of coming to rest.
        StirTheMenu();
        qInfo("idle: the main menu, which moves, drew %d frames in 10 s", FramesIn(10));

        GoToPlace("school");
        See("Classe Arc-en-ciel");
        WaitForBackgroundWork();
        Step(5);
        return FramesIn(10);
    }

    /// Frames drawn by the main menu in the ten seconds from 21 s after the last touch, reached as a child
    /// reaches it, with the tutorial that greets a first visit open over it. The rest comes 20 s after the
    /// last touch; a banner crossing then stops where it stands within the second that follows.
    double MenuRestFrames()
    {
        tutorials = true;
        ReachTheMenu();
        if (!WaitFor([this] { return Get<RestWatch>()->IsResting(); }))
            qFatal("The main menu never came to rest");
        // At the pace of real time, so that the pictures asked for meanwhile come within it as they would on
        // a device.
        RunInRealTime(1);
        // Second by second, so that the log shows what settles and what goes on.
        int frames = 0;
        QStringList seconds;
        for (int second = 0; second < 10; ++second) {
            const int drawn = FramesIn(1);
            frames += drawn;
            seconds << QString::number(drawn);
        }
        qInfo("menu-rest: %d frames in the 10 s from 21 s after the last touch, second by second: %s", frames,
              qPrintable(seconds.join(' ')));
        return frames;
    }

    /// Resident memory after the 50th quiz over that after the 5th.
    double SoakGrowth()
    {
        StartPlaying();
        GoToPlace("school");
        OpenTiles({"Classe Arc-en-ciel", "Les animaux"});
        double afterFifth = 0;
        for (int quiz = 1; quiz <= 50; ++quiz) {
            PlayTheFarm();
            if (quiz == 5)
                afterFifth = ResidentBytes();
        }
        return ResidentBytes() / afterFifth;
    }

private:
    void ReachTheMenu()
    {
        StartPlaying();
        // The welcome has its moment, the menu's pictures come, and the date, asked for after 5 s, shows.
        Step(10);
        WaitForBackgroundWork();
        Step(5);
    }

    int FramesIn(double seconds)
    {
        int frames = 0;
        const auto counting =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
        RunInRealTime(seconds);
        QObject::disconnect(counting);
        return frames;
    }

    static void RunInRealTime(double seconds)
    {
        QElapsedTimer wall;
        wall.start();
        for (int frame = 1; frame <= qRound(seconds / Clock::frameTime); ++frame) {
            Step();
            if (const qint64 ahead = qRound64(frame * Clock::frameTime * 1000) - wall.elapsed(); ahead > 0) {
                QEventLoop loop;
                QTimer::singleShot(ahead, &loop, &QEventLoop::quit);
                loop.exec();
            }
        }
    }

    /// The demo's farm quiz, with its pictures and the sounds of its intro and statements, answered right.
    void PlayTheFarm()
    {
        OpenTiles({"À la ferme"});
        Tap("quiz_start");
        for (const QStringList& answers : {QStringList{"a"}, QStringList{"a"}, QStringList{"a", "b"}}) {
            ChooseAnswers(answers);
            Tap("quiz_submit");
            See("explanation");
            Tap("next");
        }
        See("Ton score : 100 points");
        Tap("next");
        See("100 %");
        WaitUntilGone("loadingBar");
    }

    /// What the app holds once the requests and the frames in flight have ended, and the memory that the
    /// allocator keeps for later has gone back: what is left is what the app still refers to.
    static double ResidentBytes()
    {
        WaitForBackgroundWork();
        Step(1);
        malloc_trim(0);
        return ProcessBytes("VmRSS");
    }
};

/// Over the 600 frames that 60 a second would make: a screen at rest should draw nothing.
const Figure idle("idle", 0.01, [] { return Usage().IdleFrames() / 600; });

/// The same for the main menu left alone.
const Figure menuRest("menu-rest", 0.01, [] { return Usage().MenuRestFrames() / 600; });

const Figure soak("soak", 1.1, [] { return Usage().SoakGrowth(); });

} // namespace
