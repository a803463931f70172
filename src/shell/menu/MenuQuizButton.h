#pragma once

#include "personalisation/avatar/CharacterController.h"
#include "platform/sound/AudioSource.h"

/// One place of the landscape.
class MenuQuizButton : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name REQUIRED)
    Q_PROPERTY(QString characterMovement MEMBER characterMovement REQUIRED)
    Q_PROPERTY(AudioSource* audio MEMBER audio)
    Q_PROPERTY(double focusPos MEMBER focusPos)
    Q_PROPERTY(bool animating MEMBER m_animating NOTIFY animatingChanged)

public:
    using Behaviour::Behaviour;

    /// Sends the avatar there, and plays the place's sound a little later.
    void OnClick(CharacterController* pCharacterController);
    bool IsAnimating() const { return m_animating; }
    void SetAnimating(bool animating) { Assign(m_animating, animating, &MenuQuizButton::animatingChanged); }

    QString name;              ///< What the quiz scene reads under "quiz_location".
    QString characterMovement; ///< The avatar's state on its way there.
    AudioSource* audio = nullptr;
    double focusPos = 0; ///< The camera's x when the place is centred.

signals:
    void clickedEvent();
    void animatingChanged();

private:
    bool m_animating = false;
};
