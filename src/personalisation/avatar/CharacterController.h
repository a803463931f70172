#pragma once

#include "personalisation/avatar/AvatarAnimationController.h"
#include "personalisation/avatar/CharacterState.h"
#include "personalisation/avatar/MovementAnimator.h"

#include <QQmlListProperty>

/// An avatar's state machine. A state may be set while the avatar is hidden; its time runs once it shows.
class CharacterController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarAnimationController* animationController MEMBER animationController)
    Q_PROPERTY(MovementAnimator* characterMovementAnimator MEMBER characterMovementAnimator)
    Q_PROPERTY(QQmlListProperty<CharacterState> characterStates READ CharacterStates)
    Q_PROPERTY(QQuickItem* character READ Character CONSTANT)
    Q_PROPERTY(QString currentKey READ CurrentKey NOTIFY stateChanged)
    Q_PROPERTY(int type READ Type NOTIFY typeChanged)

public:
    using Behaviour::Behaviour;

    /// "idle", "entrance", "happy", "sad", or one that the scene added. An unknown key is ignored.
    Q_INVOKABLE void SetState(const QString& pKey);
    /// 0 for a girl, 1 for a boy. Avatars made later start with it.
    Q_INVOKABLE void SetType(int pType);
    Q_INVOKABLE void StartTimer(double pValue);
    Q_INVOKABLE void EndState();

    SkeletonAnimation* Character() const { return animationController->skeletonAnimation; }
    QString CurrentKey() const { return m_currentState ? m_currentState->key : QString(); }
    int Type() const { return m_type; }
    QQmlListProperty<CharacterState> CharacterStates() { return {this, &m_characterStates}; }

    AvatarAnimationController* animationController = nullptr;
    MovementAnimator* characterMovementAnimator = nullptr;

signals:
    void stateChanged();
    void typeChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(const CharacterState& state);

    QList<CharacterState*> m_characterStates;
    const CharacterState* m_previousState = nullptr;
    const CharacterState* m_currentState = nullptr;
    int m_type = Personalization::boySexe;
    double m_countdown = 0;
};
