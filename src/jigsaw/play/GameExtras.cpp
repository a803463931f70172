// The game controller's sounds, saved progress and background.

#include "jigsaw/Log.h"
#include "jigsaw/play/GameController.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace {

const QString musicKey = "MusicPlayer";
const QString soundKey = "SoundPlayer";

bool IsStored(const QString& key)
{
    const bool stored = Settings::Get().HasKey(key);
    if (!stored)
        qCInfo(logJigsaw).noquote() << "No saved data found for:" << key;
    return stored;
}

void Switch(AudioSource* player, const QString& key, bool active)
{
    if (!player)
        return;
    player->SetEnabled(active);
    Settings::Get().SetInt(key, active);
}

} // namespace

void GameController::SetMusicActive(bool active)
{
    Switch(musicPlayer, musicKey, active);
    PlayMusic(musicMain, true);
    emit statusChanged();
}

void GameController::SetSoundActive(bool active)
{
    Switch(soundPlayer, soundKey, active);
    emit statusChanged();
}

void GameController::LoadAudioActivity()
{
    for (const auto& [player, key] : {std::pair(musicPlayer, musicKey), std::pair(soundPlayer, soundKey)}) {
        if (player && Settings::Get().HasKey(key))
            player->SetEnabled(Settings::Get().GetInt(key) > 0);
    }
}

void GameController::PlayMusic(const QString& clip, std::optional<bool> loop)
{
    if (!musicPlayer || !musicPlayer->IsActive() || clip.isEmpty())
        return;
    musicPlayer->Stop();
    musicPlayer->SetResource(clip);
    musicPlayer->SetLoop(loop.value_or(musicPlayer->IsLooping()));
    musicPlayer->Play();
}

void GameController::PlaySound(const QString& clip)
{
    if (soundPlayer && soundPlayer->IsActive() && !clip.isEmpty())
        soundPlayer->PlayOneShot(clip);
}

void GameController::Save()
{
    if (!puzzle)
        return;
    puzzle->SaveProgress(puzzle->name);
    Settings::Get().SetInt(puzzle->name + "_hints", m_remainingHints);
    Settings::Get().SetFloat(puzzle->name + "_timer", timer - m_elapsedTime);
    Settings::Get().SetFloat(puzzle->name + "_elapsedTime", m_elapsedTime);
}

void GameController::Load()
{
    if (!puzzle)
        return;
    const QString& name = puzzle->name;
    puzzle->LoadProgress(name);
    m_remainingHints = IsStored(name + "_hints") ? Settings::Get().GetInt(name + "_hints") : hintLimit;
    RestartTimer(IsStored(name + "_timer") ? std::max(timer - Settings::Get().GetFloat(name + "_timer"), 0.0)
                                           : 0);
}

void GameController::StoreFreshStart() const
{
    Settings::Get().SetInt(puzzle->name + "_hints", hintLimit);
    Settings::Get().SetFloat(puzzle->name + "_timer", timer);
}

void GameController::PrepareBackground(Background next)
{
    background = next ? std::move(next) : puzzle->background;
    puzzle->background = background;
    if (background && backgroundTransparency < 1)
        background->color.setAlphaF(float(backgroundTransparency));
    gameCamera->update();
}

bool GameController::ShowBackground(double deltaTime)
{
    constexpr double nearlyOpaque = 0.99;
    if (!background || background->color.alphaF() == 1)
        return false;
    const double alpha = std::lerp(double(background->color.alphaF()), 1.0, std::clamp(deltaTime, 0.0, 1.0));
    background->color.setAlphaF(alpha > nearlyOpaque ? 1 : float(alpha));
    return true;
}

void GameController::AdjustBackground()
{
    if (!background)
        return;
    background->area = puzzle->puzzleBounds.translated(-puzzle->Origin());
    puzzle->background = background;
    gameCamera->update();
}

void GameController::AlignCameraWithBackground(double sizeTuner)
{
    if (!cameraScript || !background)
        return;
    const double aspect = gameCamera->Aspect();
    const double width = background->area.width();
    gameCamera->camera.orthographicSize = (aspect > 1 ? width / (2 * aspect) : width - aspect) + sizeTuner;
    cameraScript->SetInitialZoom(gameCamera->camera.orthographicSize);
    cameraScript->ReturnCamera(false);
}
