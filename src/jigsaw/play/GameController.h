#pragma once

#include "jigsaw/play/CameraController.h"
#include "platform/sound/AudioSource.h"

/// Plays one jigsaw: feeds the board's input to its rules, and runs the sounds, the time limit, the hints,
/// the pause and the saved progress around them.
class GameController : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PuzzleGameController)
    Q_PROPERTY(PuzzleBoard* gameCamera MEMBER gameCamera REQUIRED)
    Q_PROPERTY(CameraController* cameraScript MEMBER cameraScript)
    Q_PROPERTY(AudioSource* musicPlayer MEMBER musicPlayer)
    Q_PROPERTY(AudioSource* soundPlayer MEMBER soundPlayer)
    Q_PROPERTY(QString musicMain MEMBER musicMain NOTIFY statusChanged)
    Q_PROPERTY(QString musicWin MEMBER musicWin)
    Q_PROPERTY(QString musicLose MEMBER musicLose)
    Q_PROPERTY(QString soundGrab MEMBER soundGrab)
    Q_PROPERTY(QString soundDrop MEMBER soundDrop)
    Q_PROPERTY(QString soundAssemble MEMBER soundAssemble)
    Q_PROPERTY(QString soundWin MEMBER soundWin)
    Q_PROPERTY(double timer MEMBER timer NOTIFY statusChanged)
    Q_PROPERTY(int hintLimit MEMBER hintLimit)
    Q_PROPERTY(bool invertRules MEMBER invertRules)
    Q_PROPERTY(bool frameBoard MEMBER frameBoard)

    Q_PROPERTY(bool paused READ IsPaused NOTIFY statusChanged)
    Q_PROPERTY(bool won READ HasWon NOTIFY statusChanged)
    Q_PROPERTY(bool lost READ HasLost NOTIFY statusChanged)
    Q_PROPERTY(int remainingHints READ RemainingHints NOTIFY statusChanged)
    Q_PROPERTY(QString piecesLeft READ PiecesLeft NOTIFY statusChanged)
    Q_PROPERTY(QString timeLeft READ TimeLeft NOTIFY statusChanged)
    Q_PROPERTY(QString elapsedTime READ GetElapsedTime NOTIFY statusChanged)
    Q_PROPERTY(bool musicOn READ IsMusicOn NOTIFY statusChanged)
    Q_PROPERTY(bool soundOn READ IsSoundOn NOTIFY statusChanged)

public:
    using Puzzle = std::shared_ptr<PuzzleController>;
    using Background = std::shared_ptr<PuzzleBackground>;

    using Behaviour::Behaviour;

    /// Shows the jigsaw and, unless its places were saved, scatters it.
    bool StartPuzzle(Puzzle next);
    void SwitchPuzzle(const Puzzle& next, const Background& nextBackground);
    /// Takes the jigsaw off the board and disables the controller.
    void DestroyPuzzle();
    /// Discards the progress, and starts the hints, the time and the scatter afresh.
    Q_INVOKABLE void ResetPuzzle();
    Q_INVOKABLE void ResetHimt() { m_remainingHints = hintLimit; }
    Q_INVOKABLE void RestartPuzzle();
    Q_INVOKABLE void ShufflePuzzle();
    /// Discards the progress and loads the active scene again.
    Q_INVOKABLE void Restart();
    Q_INVOKABLE void LoadLevel(int levelId);
    Q_INVOKABLE void QuitApplication();

    Q_INVOKABLE void ShowHint();
    /// Stops the game time of the whole app, or lets it go on.
    Q_INVOKABLE void Pause();

    Q_INVOKABLE void SetMusicActive(bool active);
    Q_INVOKABLE void SetSoundActive(bool active);
    void PlayMusic(const QString& clip, std::optional<bool> loop = {});
    void PlaySound(const QString& clip);

    /// Runs by itself when the app quits.
    void Save();
    void Load();

    /// Fades the picture in when the jigsaw is solved. Without one, the jigsaw's own is taken.
    void PrepareBackground(Background next);
    void AdjustBackground();
    void AlignCameraWithBackground(double sizeTuner);

    /// "1:2:05" for 3725 seconds.
    static QString SecondsToTimeString(double seconds);
    QString GetElapsedTime() const { return SecondsToTimeString(m_elapsedTime); }
    QString TimeLeft() const;
    QString PiecesLeft() const;
    int RemainingHints() const { return m_remainingHints; }
    bool IsPaused() const { return m_paused; }
    bool HasWon() const { return m_outcome == Outcome::Won; }
    bool HasLost() const { return m_outcome == Outcome::Lost; }
    bool IsMusicOn() const { return musicPlayer && musicPlayer->IsEnabled(); }
    bool IsSoundOn() const { return soundPlayer && soundPlayer->IsEnabled(); }

    Puzzle puzzle;
    Background background;
    PuzzleBoard* gameCamera = nullptr;
    CameraController* cameraScript = nullptr;
    AudioSource* musicPlayer = nullptr;
    AudioSource* soundPlayer = nullptr;
    QString musicMain, musicWin, musicLose;      ///< Packaged clips.
    QString soundGrab, soundDrop, soundAssemble; ///< Packaged clips.
    QString soundWin;                            ///< Plays with the win music, as an effect.
    double timer = 0;                            ///< The time limit in seconds; 0 for none.
    int hintLimit = -1;                          ///< A negative number never runs out.
    bool invertRules = false;                    ///< The jigsaw is to be taken apart.
    double backgroundTransparency = 0.1;
    bool findByTag = false; ///< Take the jigsaw that lies on the board.
    bool alignWithCamera = false;
    BoardCamera::ScreenAnchor fitToScreenAnchor = BoardCamera::ScreenAnchor::None;
    /// Scale the scatter areas and tolerances to each jigsaw, and show all of it.
    bool frameBoard = false;

signals:
    void statusChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Outcome { Playing, Won, Lost };

    void Play(double deltaTime);
    void Finish(Outcome outcome);
    double GetRotationDirection() const;
    bool ShowBackground(double deltaTime);
    void RestartTimer(double elapsed);
    void ProcessTimer();
    Routine CountSeconds();
    void StoreFreshStart() const;
    void LoadAudioActivity();
    void Refresh();

    Outcome m_outcome = Outcome::Playing;
    int m_remainingHints = -1;
    double m_startTime = 0;
    double m_elapsedTime = 0;
    bool m_paused = false;
    std::weak_ptr<PuzzleController> m_hiddenPuzzle; ///< In play when the board went out of sight.
    RoutineHandle m_counting;
};
