#include "Journey.h"

#include "audio/Sounds.h"
#include "news/course/ActualityHandler.h"
#include "news/course/NewsReaders.h"
#include "platform/SceneStage.h"
#include "platform/Settings.h"
#include "shell/tutorials/Tutorial.h"

void Journey::Launch()
{
    if (newsSeen) {
        Settings::Get().SetString(ActualityHandler::updateTimeKey,
                                  NewsReaders::VersionMark(cloud.Read("Courses/news")["updatedAt"]));
    }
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

bool Journey::TutorialSpeaks() const
{
    // A scene's items hang from the window's items, not always from their QObject parents.
    const std::function<bool(const QObject*)> speaks = [&](const QObject* object) {
        if (const auto* voice = qobject_cast<const AudioSource*>(object);
            voice && voice->objectName() == "tutorialVoice" && voice->IsPlaying())
            return true;
        QObjectList below = object->children();
        if (const auto* item = qobject_cast<const QQuickItem*>(object))
            for (auto* child : item->childItems())
                below << child;
        return std::ranges::any_of(below, speaks);
    };
    auto& sounds = Sounds::Get();
    return speaks(window->contentItem()) && sounds.MusicMixer()->Volume() == AudioMixer::silentVolume &&
           sounds.TutorialMixer()->Volume() == AudioMixer::fullVolume;
}

void Journey::Quit()
{
    Close();
    m_app.reset();
}
