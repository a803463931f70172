#include "Journey.h"

#include "platform/SceneStage.h"
#include "shell/tutorials/Tutorial.h"

void Journey::Launch()
{
    Tutorial::SetAutomaticStarts(tutorials);
    m_app = std::make_unique<App>();
    Drive(m_app->Window());
}

void Journey::Restart()
{
    Quit();
    UiTest::Restart();
    Launch();
}

void Journey::ReachScene(const QString& name)
{
    if (!WaitFor([&] { return SceneStage::Current()->ActiveScene() == name; }))
        throw std::runtime_error("The scene " + name.toStdString() + " never came");
    WaitUntilGone("exitTransition");
}

void Journey::Quit()
{
    Close();
    m_app.reset();
}
