#include "jigsaw/play/GameController.h"

#include "foundation/Extension.h"
#include "jigsaw/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/SceneStage.h"
#include "platform/Settings.h"

#include <QtMath>

namespace {

QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

bool GameController::StartPuzzle(Puzzle next)
{
    if (!next) {
        qCWarning(logJigsaw).noquote()
            << "<b>Morvanta::GameController:</b> <i>PuzzleController</i> should be "
               "assigned to <i>puzzle</i> property - please check"
            << objectName();
        return false;
    }

    puzzle = std::move(next);
    if (puzzle->puzzleBounds.isNull())
        puzzle->Prepare();
    gameCamera->SetPuzzle(puzzle);
    if (frameBoard && cameraScript && !puzzle->pieces.empty()) {
        constexpr double usualAspect = 1.6;
        const double aspect = gameCamera->width() > 0 && gameCamera->height() > 0
                                  ? gameCamera->width() / gameCamera->height()
                                  : usualAspect;
        puzzle->ScaleToPicture(aspect);
        cameraScript->Frame(puzzle->PlayArea());
    }

    if (!puzzle->enablePositionSaving || !Settings::Get().HasKey(puzzle->name + "_Positions")) {
        if (invertRules)
            puzzle->NonrandomPuzzle();
        else
            puzzle->DecomposePuzzle(false);
    }
    puzzle->invertedRules = invertRules;
    m_outcome = Outcome::Playing;
    Refresh();
    return true;
}

void GameController::SwitchPuzzle(const Puzzle& next, const Background& nextBackground)
{
    if (next && next != puzzle)
        StartPuzzle(next);
    if (nextBackground && nextBackground != background)
        PrepareBackground(nextBackground);
}

void GameController::DestroyPuzzle()
{
    SetEnabled(false);
    puzzle = nullptr;
    background = nullptr;
    m_outcome = Outcome::Playing;
    gameCamera->SetPuzzle(nullptr);
    emit statusChanged();
}

void GameController::ResetPuzzle()
{
    if (!puzzle)
        return;
    puzzle->ResetProgress(puzzle->name);
    ResetHimt();
    StoreFreshStart();
    if (invertRules)
        puzzle->NonrandomPuzzle();
    else
        puzzle->DecomposePuzzle(false);

    m_paused = false;
    Clock::Get().SetTimeScale(1);
    RestartTimer(0);
    Refresh();
}

void GameController::RestartPuzzle()
{
    if (!puzzle)
        return;
    puzzle->SetPiecesActive(true);
    if (background)
        PrepareBackground(background);
    PlayMusic(musicMain, true);
    m_outcome = Outcome::Playing;
    ResetPuzzle();
}

void GameController::ShufflePuzzle()
{
    if (puzzle)
        puzzle->ShufflePuzzle();
    Refresh();
}

void GameController::Restart()
{
    if (puzzle) {
        Settings::Get().SetString(puzzle->name, "");
        Settings::Get().DeleteKey(puzzle->name + "_Positions");
        StoreFreshStart();
    }
    LoadLevel(SceneStage::Current()->ActiveSceneIndex());
}

void GameController::LoadLevel(int levelId)
{
    Clock::Get().SetTimeScale(1);
    SceneStage::Current()->Activate(SceneStage::Current()->scenes.value(levelId));
}

void GameController::QuitApplication()
{
    Platform::Get().RequestQuit();
}

void GameController::ShowHint()
{
    // With only joined pieces away from home, no piece goes, and the hint is spent all the same.
    if (!puzzle || m_outcome != Outcome::Playing || m_remainingHints == 0)
        return;
    puzzle->ReturnPiece(-1, -1);
    --m_remainingHints;
    PlaySound(soundAssemble);
    Refresh();
}

void GameController::Pause()
{
    m_paused = !Clock::Get().IsPaused();
    Clock::Get().SetTimeScale(m_paused ? 0 : 1);
    Refresh();
}

QString GameController::SecondsToTimeString(double seconds)
{
    const int whole = int(seconds);
    return QString("%1:%2:%3").arg(whole / 3600).arg(whole / 60 % 60).arg(TwoDigits(whole % 60));
}

QString GameController::TimeLeft() const
{
    const int whole = std::max(qCeil(timer - std::floor(m_elapsedTime)), 0);
    return QString::number(whole / 60) + ':' + TwoDigits(whole % 60);
}

QString GameController::PiecesLeft() const
{
    return puzzle ? QString("%1 / %2").arg(puzzle->remainingPieces()).arg(puzzle->pieces.size()) : QString();
}

void GameController::Awake()
{
    connect(gameCamera, &PuzzleBoard::pointerChanged, this, [this] {
        if (IsActive())
            Play(gameCamera->Input().points.size() >= 2 ? Clock::frameTime : 0);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        Save();
        Settings::Get().Save();
    });
}

void GameController::OnEnable()
{
    if (findByTag && gameCamera->Puzzle())
        puzzle = gameCamera->Puzzle();
    if (!puzzle) {
        SetEnabled(false);
        return;
    }

    // A board that was only out of sight goes on where it was, even if its jigsaw is solved.
    if (std::exchange(m_hiddenPuzzle, {}).lock() == puzzle) {
        if (m_outcome == Outcome::Playing)
            PlayMusic(musicMain, true);
        RestartTimer(m_elapsedTime);
        Refresh();
        return;
    }
    m_paused = false;
    Clock::Get().SetTimeScale(1);
    Load();
    LoadAudioActivity();
    PlayMusic(musicMain, true);
    StartPuzzle(puzzle);
    puzzle->SetPiecesActive(true);
    PrepareBackground(background);

    if (alignWithCamera)
        gameCamera->camera.AlignWithCameraCenter(*puzzle, puzzle->anchoring == PuzzleAnchor::Center, true, 0);
    if (fitToScreenAnchor != BoardCamera::ScreenAnchor::None) {
        gameCamera->camera.FitToScreen(*puzzle, fitToScreenAnchor);
        if (cameraScript)
            cameraScript->ReInit();
    }
    constexpr double settlingTime = 0.1;
    Extension::StartDelayedCoroutine(this, settlingTime,
                                     [this, restored = Settings::Get().HasKey(puzzle->name)] {
                                         if (restored && Settings::Get().HasKey(puzzle->name))
                                             puzzle->TryToClampAllGroups();
                                         Refresh();
                                     });
}

void GameController::Update()
{
    const double deltaTime = Clock::Get().DeltaTime();
    puzzle->Advance(deltaTime);
    Play(deltaTime);
    const bool revealing = HasWon() && !invertRules && ShowBackground(deltaTime);
    SetUpdating(!m_paused && (revealing || puzzle->IsGliding() || puzzle->GetCurrentPiece()));
}

void GameController::OnDisable()
{
    m_hiddenPuzzle = IsEnabled() ? puzzle : nullptr;
    if (std::exchange(m_paused, false))
        Clock::Get().SetTimeScale(1);
    if (IsAlive())
        emit statusChanged();
}

void GameController::Play(double deltaTime)
{
    if (Clock::Get().IsPaused() || m_outcome != Outcome::Playing) {
        gameCamera->update();
        return;
    }

    const BoardInput& input = gameCamera->Input();
    const bool drags = !input.points.isEmpty() && !(cameraScript && cameraScript->IsCameraMoved());
    const PuzzleFrame frame{Clock::Get().Time(), deltaTime, input.touch};
    switch (puzzle->ProcessPuzzle(gameCamera->ToWorld(input.pointer), drags, GetRotationDirection(), frame)) {
    case PuzzleState::DragPiece:
        PlaySound(soundGrab);
        break;
    case PuzzleState::ReturnPiece:
        PlaySound(soundAssemble);
        break;
    case PuzzleState::DropPiece:
        PlaySound(soundDrop);
        break;
    case PuzzleState::PuzzleAssembled:
        Finish(Outcome::Won);
        break;
    case PuzzleState::None:
    case PuzzleState::RotatePiece:
        break;
    }
    if (cameraScript)
        cameraScript->SetEnabled(!puzzle->GetCurrentPiece());
    Refresh();
}

void GameController::Finish(Outcome outcome)
{
    m_outcome = outcome;
    m_elapsedTime = Clock::Get().Time() - m_startTime;
    if (HasWon() && background && !invertRules)
        puzzle->SetPiecesActive(false);
    // The finished picture fills the board, no longer beside the emptied ground of the loose pieces, with a
    // border of room for the cheer around it.
    constexpr double border = 0.08;
    if (HasWon() && frameBoard && cameraScript) {
        const QRectF picture = puzzle->puzzleBounds;
        const double room = border * std::max(picture.width(), picture.height());
        cameraScript->Frame(picture.adjusted(-room, -room, room, room));
    }
    PlayMusic(HasWon() ? musicWin : musicLose, false);
    if (HasWon())
        PlaySound(soundWin);
}

double GameController::GetRotationDirection() const
{
    const BoardInput& input = gameCamera->Input();
    if (input.points.isEmpty() || !puzzle->randomizeRotation)
        return 0;
    if (input.turning || puzzle->gradualRotation)
        return input.turning || input.doubleTap ? 1 : 0;
    if (input.points.size() < 2)
        return 0;

    const auto between = [this](const QList<QPointF>& fingers) {
        const QPointF origin(0, gameCamera->height());
        return QLineF(origin, fingers[0]).angleTo(QLineF(origin, fingers[1]));
    };
    return SignedAngle(between(input.points) - between(input.previous));
}

void GameController::RestartTimer(double elapsed)
{
    m_elapsedTime = elapsed;
    m_startTime = Clock::Get().Time() - elapsed;
    m_counting.Stop();
    if (IsActive())
        m_counting = StartCoroutine(CountSeconds());
}

Routine GameController::CountSeconds()
{
    for (;;) {
        co_await WaitForSeconds(1 - std::fmod(Clock::Get().Time() - m_startTime, 1));
        ProcessTimer();
    }
}

void GameController::ProcessTimer()
{
    constexpr double rounding = 1e-4;
    if (m_outcome != Outcome::Playing)
        return;
    m_elapsedTime = Clock::Get().Time() - m_startTime + rounding;
    if (timer > 0 && m_elapsedTime >= timer)
        Finish(Outcome::Lost);
    emit statusChanged();
}

void GameController::Refresh()
{
    gameCamera->update();
    SetUpdating(puzzle != nullptr);
    emit statusChanged();
}
