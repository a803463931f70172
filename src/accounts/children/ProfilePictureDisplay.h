#pragma once

#include "platform/Behaviour.h"

#include <QImage>

/// A child's profile picture, or the placeholder. `ProfilePicture` shows it.
class ProfilePictureDisplay : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool automatic MEMBER automatic)
    Q_PROPERTY(QString picture READ Picture WRITE SetProfilePicture NOTIFY spriteChanged)
    Q_PROPERTY(QImage sprite READ Sprite NOTIFY spriteChanged)

public:
    using Behaviour::Behaviour;

    /// An image string; an empty or a broken one gives the placeholder.
    Q_INVOKABLE void SetProfilePicture(const QString& pProfilePic);
    QString Picture() const { return m_picture; }
    QImage Sprite() const;

    /// Takes the selected child's picture whenever it appears.
    bool automatic = true;

signals:
    void spriteChanged();

protected:
    void OnEnable() override;

private:
    QString m_picture;
    QImage m_sprite;
};
