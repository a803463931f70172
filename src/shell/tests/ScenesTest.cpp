/*
 * Runs the start-up and scene changes against a small stage of three scenes, with the cloud and
 * online services replaced by scripted ones. Open puts the scene under test first, followed by
 * Menu and Quiz, and OpenMenu waits until Menu is active before it hands out the selector
 * registered in ServiceLocator. The tests then request changes, step time through the overlay's
 * fades, and compare the active scene with the signals and log lines left behind.
 */
#include "foundation/ServiceLocator.h"
#include "platform/OnlineServices.h"
#include "platform/SceneStage.h"
#include "shell/scenes/GameInitialization.h"
#include "shell/scenes/LoadSceneAsync.h"
#include "shell/scenes/SceneSelector.h"
#include "support/UiTest.h"

namespace {

using Status = CloudConnector::DependencyStatus;

struct ScriptedCloud : CloudConnector {
    Task<Status> CheckAndFixDependencies() override { return answer.GetTask(); }
    void CreateClients() override { steps << "clients"; }

    // Finished by the test after Launch, so the initialisation is already waiting when the answer
    // comes.
    Promise<Status> answer;
    QStringList steps;
};

struct FailingOnlineServices : OnlineServices {
    Task<> Initialize(QString environment) override { co_return Error{"No services in " + environment}; }
};

struct ScenesTest : UiTest {
    void Open(const QString& first)
    {
        Load(TEST_FOLDER "/scenes/Stage.qml", {{"scenes", QStringList{first, "Menu", "Quiz"}}});
    }
    static bool Reach(const QString& scene)
    {
        return WaitFor([&] { return SceneStage::Current()->ActiveScene() == scene; });
    }
    SceneSelector* OpenMenu()
    {
        Open("Plain");
        EXPECT_TRUE(Reach("Menu"));
        auto* selector = ServiceLocator::GetService<SceneSelector>();
        // Connected once Menu is active, so the list holds just what the selector emits from here
        // on.
        QObject::connect(selector, &SceneSelector::transitionTriggered,
                         [this](auto name) { triggers << name; });
        return selector;
    }

    QStringList triggers;
};

// The online services fail in all three cases, yet an available cloud still reaches the end
// without quitting: only the cloud's answer decides. A check that ends in an error counts as
// UnavailableOther.
TEST_F(ScenesTest, InitialisationAlwaysEndsAndQuitsUnlessTheCloudIsAvailable)
{
    const std::pair<Result<Status>, QString> cases[] = {
        {Status::Available, ""},
        {Status::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
        {Error{"The check broke"}, "UnavailableOther"}};
    for (const auto& [answer, name] : cases) {
        Restart();
        platform->Provide<OnlineServices>(std::make_shared<FailingOnlineServices>());
        // Declared before the initialisation, so it is destroyed after the object that points at
        // it.
        ScriptedCloud cloud;
        GameInitialization initialisation;
        initialisation.cloud = &cloud;
        QObject::connect(&initialisation, &GameInitialization::initialisationEnd,
                         [&] { cloud.steps << "end"; });
        initialisation.Launch();
        cloud.answer.Finish(answer);

        // The clients are made only for an available cloud, and before the end is announced; the
        // end itself comes in every case.
        EXPECT_EQ(cloud.steps.join(' '), name.isEmpty() ? "clients end" : "end");
        EXPECT_EQ(platform->IsQuitRequested(), !name.isEmpty());
        EXPECT_EQ(log.Has("Could not resolve all Firebase dependencies: " + name), !name.isEmpty());
        EXPECT_TRUE(log.Has("No services in production"));
    }
}

TEST_F(ScenesTest, AHeldSceneWaitsForItsPermission)
{
    Open("Held");
    ASSERT_TRUE(Reach("Held"));
    // Background work and a further second both pass first, so it is the missing permission that
    // keeps the scene, not an unfinished load.
    WaitForBackgroundWork();
    Step(1);
    EXPECT_EQ(SceneStage::Current()->ActiveScene(), "Held");
    EXPECT_EQ(log.Count("Scene name not set!"), 1);
    Shots("splash");

    Get<LoadSceneAsync>("held")->setProperty("activeScene", true);
    EXPECT_TRUE(Reach("Menu"));
}

TEST_F(ScenesTest, AChangeCoversLoadsAndUncoversAndIgnoresASecondRequest)
{
    auto* selector = OpenMenu();
    EXPECT_TRUE(log.Has("First time launching"));
    selector->LoadScene("Quiz");
    // Comes while the change to Quiz is under way and is dropped, not queued: Quiz is what
    // appears, with a single enter and exit.
    selector->LoadScene("Menu");
    // Even with the background work done, the scene stays until the cover is complete, just after
    // this point.
    Step(0.95);
    WaitForBackgroundWork();
    EXPECT_EQ(selector->GetCurrentSceneName(), "Menu");

    ASSERT_TRUE(Reach("Quiz"));
    // Uncovering is bracketed the same way: the overlay still shows 0.95 s after Quiz is reached
    // and is gone at 1.05 s.
    Step(0.95);
    EXPECT_TRUE(IsShown("overlay"));
    Step(0.1);
    EXPECT_FALSE(IsShown("overlay"));
    EXPECT_EQ(triggers.join(' '), "enter exit");

    selector->LoadScene("Nowhere");
    WaitUntilGone("overlay");
    // Quiz is third in Plain, Menu, Quiz, so its index is 2, and the unknown scene has not changed
    // it.
    EXPECT_EQ(selector->GetCurrentSceneIndex(), 2);
}

// A scene that fails as it is made, not only one that cannot be found, gives the one before it back and says
// so.
TEST_F(ScenesTest, AFailedChangeGivesThePreviousSceneBack)
{
    auto* selector = OpenMenu();
    auto* stage = SceneStage::Current();
    stage->scenes << "Broken";
    QStringList failed;
    QObject::connect(selector, &SceneSelector::sceneLoadFailed, [&](auto name) { failed << name; });
    // Counts the visible items on the stage: a half-made scene left showing, or a previous one
    // left hidden, would change the number even where the active name is right.
    const auto shown = [stage] {
        return std::ranges::count_if(stage->childItems(),
                                     [](const QQuickItem* item) { return item->isVisible(); });
    };
    const auto shownBefore = shown();
    for (const QString scene : {"Nowhere", "Broken"}) {
        selector->LoadScene(scene);
        Step(0.1);
        WaitUntilGone("overlay");
        EXPECT_EQ(stage->ActiveScene(), "Menu") << scene.toStdString();
        EXPECT_EQ(shown(), shownBefore) << scene.toStdString();
    }
    EXPECT_EQ(failed.join(' '), "Nowhere Broken");
    EXPECT_TRUE(log.Errors().join('\n').contains("Broken could not be made"));
    EXPECT_EQ(ServiceLocator::GetService<SceneSelector>(), selector);

    // A failed change must also free the selector for the next request, or this one would be
    // ignored like a second request.
    selector->LoadScene("Quiz");
    EXPECT_TRUE(Reach("Quiz"));
}

TEST_F(ScenesTest, TheFirstSelectorOutlivesAReloadOfItsScene)
{
    auto* selector = OpenMenu();
    selector->loadingPanel = Get<FadeEffect>("loadingFade");
    selector->LoadScene("Menu");
    // Seeing the panel first gives the later check its meaning: a panel that never showed would
    // pass it too.
    ASSERT_TRUE(WaitFor([&] { return IsShown("loading"); }));
    WaitUntilGone("overlay");

    EXPECT_FALSE(IsShown("loading"));
    EXPECT_EQ(triggers.join(' '), "all");
    EXPECT_EQ(ServiceLocator::GetService<SceneSelector>(), selector);
    // The reloaded scene must not leave a second selector beside the one that survived.
    EXPECT_EQ(SceneStage::Current()->findChildren<SceneSelector*>().size(), 1);
}

} // namespace
