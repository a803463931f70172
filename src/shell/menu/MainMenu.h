#pragma once

#include "audio/MusicManager.h"
#include "personalisation/house/RoomPersonalization.h"
#include "shell/menu/MenuCameraController.h"
#include "shell/menu/MenuQuizButton.h"
#include "ui/panels/PanelLocker.h"

/// The child's home screen: the way to the quizzes of each place, and in and out of the house.
class MainMenu : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MusicManager* menuMusic MEMBER menuMusic REQUIRED)
    Q_PROPERTY(FadeEffect* announcementPanel MEMBER announcementPanel REQUIRED)
    Q_PROPERTY(FadeEffect* mainMenu MEMBER mainMenu REQUIRED)
    Q_PROPERTY(FadeEffect* houseCanvas MEMBER houseCanvas REQUIRED)
    Q_PROPERTY(MenuCameraController* menuCameraController MEMBER menuCameraController REQUIRED)
    Q_PROPERTY(CharacterController* characterController MEMBER characterController REQUIRED)
    Q_PROPERTY(QQmlListProperty<MenuQuizButton> menuQuizButtons READ MenuQuizButtons)
    Q_PROPERTY(PanelLocker* locker MEMBER locker REQUIRED)
    Q_PROPERTY(RoomPersonalization* hall MEMBER hall REQUIRED)
    Q_PROPERTY(QString playerNameText MEMBER m_playerNameText NOTIFY playerNameTextChanged)
    Q_PROPERTY(QString allDateText MEMBER m_allDateText NOTIFY allDateTextChanged)
    Q_PROPERTY(bool travelling MEMBER m_travelling NOTIFY travellingChanged)
    Q_PROPERTY(bool godApproves MEMBER m_godApproves NOTIFY godApprovesChanged)
    /// Set when the menu has been left alone a while: the places stop swaying until it is cleared.
    Q_PROPERTY(bool resting READ IsResting WRITE SetResting NOTIFY restingChanged)
    /// The place that was tapped last could not open; until the next tap.
    Q_PROPERTY(bool placeFailed MEMBER m_placeFailed NOTIFY placeFailedChanged)

public:
    using Behaviour::Behaviour;

    /// Greets the child who was just chosen.
    Q_INVOKABLE void Init();
    Q_INVOKABLE void ShowPlayerName();
    Q_INVOKABLE void PlayMenuQuizButtonAnimation(bool pPlay);

    /// A tap on a place. The scene binds the place's `clickedEvent` to `QuizButtonClick` or, for the house,
    /// to `CameraSwitchDelayed`.
    Q_INVOKABLE void MenuQuizButtonClick(int pIndex);
    Q_INVOKABLE void QuizButtonClick(int pIndex);
    Q_INVOKABLE void goToFavoris();
    /// Once the avatar has had the time to get there.
    Q_INVOKABLE void LoadScene(const QString& pSceneName);
    Q_INVOKABLE void AnnouncementClick();

    Q_INVOKABLE void CameraSwitchDelayed();
    Q_INVOKABLE void CameraSwitch();
    Q_INVOKABLE void CameraBack();

    Q_INVOKABLE void QuitMainMenu();
    Q_INVOKABLE void QuitGame();

    QQmlListProperty<MenuQuizButton> MenuQuizButtons() { return {this, &m_menuQuizButtons}; }
    bool IsResting() const { return m_resting; }
    void SetResting(bool resting);

    MusicManager* menuMusic = nullptr;
    FadeEffect* announcementPanel = nullptr;
    FadeEffect* mainMenu = nullptr;
    FadeEffect* houseCanvas = nullptr;
    MenuCameraController* menuCameraController = nullptr;
    CharacterController* characterController = nullptr;
    PanelLocker* locker = nullptr;
    RoomPersonalization* hall = nullptr;

signals:
    void playerNameTextChanged();
    void allDateTextChanged();
    void travellingChanged();
    void godApprovesChanged();
    void restingChanged();
    void placeFailedChanged();

protected:
    void Start() override;

private:
    Routine ShowDate();
    /// A place whose scene did not load gives the child the menu back, where the tap was made.
    void PlaceFailed(const QString& sceneName);
    void SetPlaceFailed(bool failed);

    QList<MenuQuizButton*> m_menuQuizButtons;
    QString m_playerNameText;
    QString m_allDateText;
    bool m_travelling = false; ///< From a tap on a place until the menu is back.
    bool m_godApproves = true; ///< Whether the sky's decoration shows.
    bool m_resting = false;
    bool m_swayOnWaking = false; ///< Whether the places sway again when the rest ends.
    bool m_placeFailed = false;
    RoutineHandle m_placeFailedShown;
};
