/*
 * Runs an avatar through its states. SetState finds a state by key, remembers the one it leaves
 * and calls Enter, which triggers the movement, plays the animation for the gender and sets the
 * countdown. Update runs the countdown down, and EndState then moves on. The gender is kept in the
 * settings, where Awake finds it.
 */
#include "personalisation/avatar/CharacterController.h"

#include "personalisation/Log.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace {
const QString typeSetting = "CharacterType";
}

void CharacterController::Awake()
{
    Assign(m_type, Settings::Get().GetInt(typeSetting, m_type), &CharacterController::typeChanged);
}

void CharacterController::SetState(const QString& pKey)
{
    const auto found = std::ranges::find(m_characterStates, pKey, &CharacterState::key);
    // Setting the current state again is ignored as well, so it does not restart the countdown.
    if (found == m_characterStates.end() || *found == m_currentState)
        return;
    // Only one earlier state is kept: after idle, happy and idle again, the previous one is happy.
    m_previousState = std::exchange(m_currentState, *found);
    Enter(*m_currentState);
    emit stateChanged();
}

void CharacterController::SetType(int pType)
{
    if (pType == m_type)
        return;
    Assign(m_type, pType, &CharacterController::typeChanged);
    // Plays the state again with the other gender's animation, which also restarts its countdown.
    if (m_currentState)
        Enter(*m_currentState);
    Settings::Get().SetInt(typeSetting, m_type);
}

void CharacterController::Enter(const CharacterState& state)
{
    const bool moves = characterMovementAnimator && !state.characterMovementState.isEmpty();
    if (moves)
        emit characterMovementAnimator->triggered(state.characterMovementState);

    const auto* animation = Character()->GetSkeleton().Data().FindAnimation(state.GetAnimation(m_type));
    if (animation)
        animationController->SetAnimation(*animation, state.loop, state.speed);
    else
        qCWarning(logPersonalisation) << "The avatar has no animation" << state.GetAnimation(m_type);

    // The first case that fits sets the time. A 3-second animation at speed 2 that does not loop
    // lasts 1.5 seconds; a missing one gives 0, so the state ends at the next update.
    if (state.duration > 0)
        StartTimer(state.duration);
    else if (!state.loop)
        StartTimer(animation ? animation->duration / state.speed : 0);
    else if (moves)
        StartTimer(characterMovementAnimator->length);
    else
        SetUpdating(false); // What was left of the last state's time must not end this one.
}

void CharacterController::StartTimer(double pValue)
{
    m_countdown = pValue;
    SetUpdating(true);
}

void CharacterController::Update()
{
    m_countdown -= Clock::Get().DeltaTime();
    if (m_countdown > 0)
        return;
    // Updates stop first, because EndState may enter a state that turns them on again.
    SetUpdating(false);
    EndState();
}

void CharacterController::EndState()
{
    if (m_currentState && !m_currentState->autoSwitchOnEnd.isEmpty())
        SetState(m_currentState->autoSwitchOnEnd);
    else if (m_previousState)
        SetState(m_previousState->key);
}
