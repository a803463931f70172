#include "Journey.h"

#include "audio/MusicManager.h"
#include "foundation/ServiceLocator.h"
#include "shell/menu/MainMenu.h"
#include "shell/scenes/SceneSelector.h"

TEST_F(Journey, TheMenuOpensAndKeepsItsLanguageAcrossScenesAndRestarts)
{
    Launch();
    ReachScene("Menu");
    // Nobody is signed in on a new device: the child's side of the scene is not built yet; its music plays.
    EXPECT_THROW(Get<MainMenu>(), std::runtime_error);
    const AudioSource* music = Get<MusicManager>()->backgroundMusic;
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Resource(), "Music/MenuPrincipal");
    Tap("English");
    See("Play, learn, grow!");

    ServiceLocator::GetService<SceneSelector>()->LoadScene("Menu");
    Step(0.45);
    Shot("scene-transition");
    ReachScene("Menu");

    Restart();
    See("Play, learn, grow!");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
