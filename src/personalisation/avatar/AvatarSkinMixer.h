#pragma once

#include "platform/Behaviour.h"
#include "platform/skeleton/SkeletonAnimation.h"

/// Replaces the skin of the skeleton in which it is declared, when its scene starts.
class AvatarSkinMixer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool generate MEMBER generate)
    Q_PROPERTY(QString skin MEMBER skin)
    Q_PROPERTY(bool combine MEMBER combine)
    Q_PROPERTY(QString attachmentName MEMBER attachmentName)
    Q_PROPERTY(QString chosenAttachmentName MEMBER chosenAttachmentName)

public:
    using Behaviour::Behaviour;

    bool generate = false;  ///< Gives the skeleton an empty skin.
    QString skin;           ///< Must exist, but lends the empty skin nothing.
    bool combine = false;   ///< Then gives it a skin of one attachment.
    QString attachmentName; ///< The slot of that attachment.
    QString chosenAttachmentName;

protected:
    void Start() override;
};
