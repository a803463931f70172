/*
 * Sets the avatar walking and signals the tap at once, while the place's sound, if it has one,
 * follows five seconds later.
 */
#include "shell/menu/MenuQuizButton.h"

#include "foundation/Extension.h"

namespace {
constexpr double audioDelay = 5;
}

void MenuQuizButton::OnClick(CharacterController* pCharacterController)
{
    pCharacterController->SetState(characterMovement);
    if (audio)
        Extension::StartDelayedCoroutine(this, audioDelay, [this] { audio->Play(); });
    emit clickedEvent();
}
