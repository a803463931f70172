#pragma once

#include "personalisation/shop/Catalogue.h"

#include <QQmlEngine>

/// One mood or movement of an avatar.
class CharacterState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key NOTIFY keyChanged REQUIRED)
    Q_PROPERTY(QString characterMovementState MEMBER characterMovementState)
    Q_PROPERTY(QString boyAnimation MEMBER boyAnimation)
    Q_PROPERTY(QString girlAnimation MEMBER girlAnimation)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(QString autoSwitchOnEnd MEMBER autoSwitchOnEnd)

public:
    using QObject::QObject;

    const QString& GetAnimation(int type) const
    {
        return type == Personalization::girlSexe ? girlAnimation : boyAnimation;
    }

    QString key;
    QString characterMovementState; ///< The trigger for the movement animator, if any.
    QString boyAnimation;
    QString girlAnimation;
    double speed = 1;
    bool loop = false;
    double duration = 0;     ///< With 0, it lasts as long as its animation or its movement.
    QString autoSwitchOnEnd; ///< The state that follows; when empty, the previous one.

signals:
    void keyChanged();
};
