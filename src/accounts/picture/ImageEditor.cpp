/*
 * Takes a photo from its first placement to the selected child's stored picture. `SetImage` comes
 * before `StartEditing`; zooming and dragging only alter the placement, and the photo is cropped
 * once, at the end. A null photo means that nothing is being edited.
 */
#include "accounts/picture/ImageEditor.h"

#include "accounts/Session.h"
#include "foundation/ImageUtility.h"
#include "foundation/ServiceLocator.h"

void ImageEditor::SetImage(const QImage& sprite)
{
    m_photo = sprite;
    // Drops the last photo's zoom and offset. A 600 x 400 photo in a 200 frame becomes 300 x 200,
    // starting at x = -50.
    m_placement = {sprite.size(), target->width()};
    emit photoChanged();
    emit areaChanged();
}

void ImageEditor::StartEditing()
{
    ServiceLocator::GetService<PanelDictionnary>()->Switch(panelEdit);
}

void ImageEditor::EndEditing()
{
    if (std::exchange(m_photo, {}).isNull())
        return; // A second tap, on a panel that is fading away.
    emit photoChanged();
    ServiceLocator::GetService<PanelDictionnary>()->Switch(panelBase);
}

void ImageEditor::Zoom(double increment)
{
    m_placement.Zoom(increment);
    emit areaChanged();
}

void ImageEditor::Drag(QPointF by)
{
    m_placement.Move(by);
    emit areaChanged();
}

void ImageEditor::TakeScreenshot()
{
    if (!m_photo.isNull())
        Validate(m_placement.Crop(m_photo, pictureSide));
}

void ImageEditor::Validate(const QImage& picture)
{
    Child& child = *Session::player;
    child.Default_PI = false;
    child.infoPlayer.profile_picture = ImageUtility::Texture2DToBytesString(picture);
    // Started on the platform's routines, not this component's, as the next step switches its
    // panel away.
    Platform::Get().routines().Start(child.UpdateChild());
    EndEditing();
    emit validation(child.infoPlayer.profile_picture);
}
