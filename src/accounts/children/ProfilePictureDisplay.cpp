/*
 * Keeps the chosen picture as its string and as the image decoded from it, and lends QML a shared
 * placeholder while there is no decoded image.
 */
#include "accounts/children/ProfilePictureDisplay.h"

#include "accounts/Log.h"
#include "accounts/Session.h"
#include "foundation/ImageUtility.h"
#include "platform/Resources.h"

void ProfilePictureDisplay::SetProfilePicture(const QString& pProfilePic)
{
    if (std::exchange(m_picture, pProfilePic) == pProfilePic)
        return;
    // Cleared before decoding, so that an empty or unreadable string ends in the placeholder and
    // not in the previous picture.
    m_sprite = {};
    if (!pProfilePic.isEmpty()) {
        if (const auto sprite = ImageUtility::BytesStringToSprite(pProfilePic))
            m_sprite = *sprite;
        else
            qCCritical(logAccounts) << "Unreadable profile picture:" << sprite.error();
    }
    emit spriteChanged();
}

QImage ProfilePictureDisplay::Sprite() const
{
    static const QImage noPicture(Resources::Find("img/noProfilePicture"));
    return m_sprite.isNull() ? noPicture : m_sprite;
}

void ProfilePictureDisplay::OnEnable()
{
    if (automatic)
        SetProfilePicture(Session::player ? Session::player->infoPlayer.profile_picture : QString());
}
