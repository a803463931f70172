/*
 * Turns taps on the home screen into journeys and puts the screen back afterwards. A tap enters at
 * MenuQuizButtonClick, which locks input and hands over to the place; the place's signal leads to
 * QuizButtonClick or CameraSwitchDelayed, and both let travelTime pass before the quiz scene is
 * asked for or the house shows. The way back is CameraBack from the house and PlaceFailed from a
 * quiz scene that did not load; both reopen the menu panel and clear m_travelling.
 */
#include "shell/menu/MainMenu.h"

#include "accounts/Session.h"
#include "accounts/dates/HebrewDateGetter.h"
#include "foundation/Extension.h"
#include "foundation/ServiceLocator.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "shell/Log.h"
#include "shell/scenes/SceneSelector.h"
#include "ui/panels/PanelDictionnary.h"

#include <algorithm>

namespace {

constexpr double dateDelay = 5;
constexpr double travelTime = 6;
constexpr double failedNoticeTime = 6;
const QString locationSetting = "quiz_location";
const QString quizScene = "Quiz";
const QString menuTrack = "MenuPrincipal";

PanelDictionnary* Panels()
{
    return ServiceLocator::GetService<PanelDictionnary>();
}

} // namespace

void MainMenu::Start()
{
    // The scene's music may have started before the menu was built: it goes on.
    if (!menuMusic->backgroundMusic->IsPlaying())
        menuMusic->PlayMusicByName(menuTrack);
    StartCoroutine(ShowDate());
    // Unique, so that a second Start would not make PlaceFailed run twice for one failure.
    connect(ServiceLocator::GetService<SceneSelector>(), &SceneSelector::sceneLoadFailed, this,
            &MainMenu::PlaceFailed, Qt::UniqueConnection);
}

void MainMenu::PlaceFailed(const QString& sceneName)
{
    if (sceneName != quizScene)
        return;
    qCInfo(logShell) << "The place could not open: the menu is back";
    locker->UnLock();
    Panels()->Open(mainMenu);
    Assign(m_travelling, false, &MainMenu::travellingChanged);
    PlayMenuQuizButtonAnimation(true);
    SetPlaceFailed(true);
}

void MainMenu::SetPlaceFailed(bool failed)
{
    // A timer left from an earlier failure would cut the new notice short: with failures at 0 s
    // and 4 s, the second notice would vanish at 6 s, after only two.
    m_placeFailedShown.Stop();
    Assign(m_placeFailed, failed, &MainMenu::placeFailedChanged);
    if (failed)
        m_placeFailedShown = Extension::StartDelayedCoroutine(
            this, failedNoticeTime, [this] { Assign(m_placeFailed, false, &MainMenu::placeFailedChanged); });
}

Routine MainMenu::ShowDate()
{
    co_await WaitForSeconds(dateDelay);
    // Must come before the date is written, since QLocale() takes the default locale: 6 December
    // 2026 then reads "06 décembre 2026".
    Culture::Set("fr-FR");
    HebrewDateGetter getter;
    co_await getter.SendRequest();

    QString text = QLocale().toString(Clock::Get().Now(), u"dd' 'MMMM' 'yyyy");
    if (const QString hebrew = getter.currentDateObject.FormatDate(); !hebrew.isEmpty())
        text += " / " + hebrew;
    Assign(m_allDateText, text, &MainMenu::allDateTextChanged);
}

void MainMenu::ShowPlayerName()
{
    Assign(m_playerNameText, Session::player ? Session::player->Firstname : QString(),
           &MainMenu::playerNameTextChanged);
}

void MainMenu::Init()
{
    ShowPlayerName();
    characterController->SetState("entrance");
    PlayMenuQuizButtonAnimation(true);
    menuCameraController->SetEnabled(true);
}

void MainMenu::PlayMenuQuizButtonAnimation(bool pPlay)
{
    // At rest the places stand still: what is asked meanwhile is done when the rest ends.
    if (m_resting) {
        // During a rest a start is only noted, while a stop cancels the note and still goes on to
        // the buttons.
        m_swayOnWaking = pPlay;
        if (pPlay)
            return;
    }
    for (auto* button : std::as_const(m_menuQuizButtons))
        button->SetAnimating(pPlay);
}

void MainMenu::SetResting(bool resting)
{
    if (resting == m_resting)
        return;
    if (resting) {
        // Read before the stop, which clears it. The stop runs while m_resting is still false, and
        // one swaying place is enough to make them all sway on waking.
        const bool swaying = std::ranges::any_of(m_menuQuizButtons, &MenuQuizButton::IsAnimating);
        PlayMenuQuizButtonAnimation(false);
        m_swayOnWaking = swaying;
    }
    Assign(m_resting, resting, &MainMenu::restingChanged);
    // m_resting is already false here, so the call reaches the buttons instead of being noted
    // again.
    if (!resting && std::exchange(m_swayOnWaking, false))
        PlayMenuQuizButtonAnimation(true);
}

void MainMenu::MenuQuizButtonClick(int pIndex)
{
    SetPlaceFailed(false);
    Assign(m_travelling, true, &MainMenu::travellingChanged);
    locker->LockOnlyClickOrTouch();
    Panels()->Close();
    // Comes last: the place signals the tap from inside this call, so the lock and the travelling
    // flag must already stand. pIndex must lie within the list.
    m_menuQuizButtons.at(pIndex)->OnClick(characterController);
}

void MainMenu::QuizButtonClick(int pIndex)
{
    const auto* place = m_menuQuizButtons.at(pIndex);
    PlayMenuQuizButtonAnimation(false);
    menuCameraController->SetCameraPosX(place->focusPos);
    Settings::Get().SetString(locationSetting, place->name);
    LoadScene(quizScene);
}

void MainMenu::goToFavoris()
{
    // There is no walk, so no lock and no delay. A failure still ends in PlaceFailed, because the
    // scene is the same.
    SetPlaceFailed(false);
    Settings::Get().SetString(locationSetting, "home");
    ServiceLocator::GetService<SceneSelector>()->LoadScene(quizScene);
}

void MainMenu::LoadScene(const QString& pSceneName)
{
    // The name is captured by value, as the caller's reference may be gone six seconds later.
    Extension::StartDelayedCoroutine(this, travelTime, [pSceneName] {
        ServiceLocator::GetService<SceneSelector>()->LoadScene(pSceneName);
    });
}

void MainMenu::AnnouncementClick()
{
    Panels()->Open(announcementPanel);
    locker->Lock();
}

void MainMenu::CameraSwitchDelayed()
{
    // Only showing the house and unlocking wait. The lines below run at once, so the hall is
    // prepared and the music changes during the walk.
    Extension::StartDelayedCoroutine(this, travelTime, [this] {
        houseCanvas->Show(true);
        locker->UnLock();
    });
    qCInfo(logShell).noquote() << "---------- CameraSwitchDelayed" << hall->objectName();
    hall->ResetObj();
    hall->SaveAll();
    hall->Open();
    menuMusic->PlayMusicByName("Maison");
    Assign(m_godApproves, false, &MainMenu::godApprovesChanged);
}

void MainMenu::CameraSwitch()
{
    houseCanvas->Show(true);
    hall->SaveAll();
    hall->Open();
}

void MainMenu::CameraBack()
{
    qCInfo(logShell) << "---------- CameraBack -----------------";
    houseCanvas->Show(false);
    Panels()->Open(mainMenu);
    Assign(m_travelling, false, &MainMenu::travellingChanged);
    Assign(m_godApproves, true, &MainMenu::godApprovesChanged);
    characterController->SetState("entrance");
    menuMusic->PlayMusicByName(menuTrack);
}

void MainMenu::QuitMainMenu()
{
    PlayMenuQuizButtonAnimation(false);
    menuCameraController->SetEnabled(false);
}

void MainMenu::QuitGame()
{
    Platform::Get().RequestQuit();
}
