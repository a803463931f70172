/*
 * Asks whether to use the camera or the gallery, waits for the picture and hands it to the editor.
 * The steps are nested coroutines under one handle, so stopping that handle ends the pick at
 * whatever step it has reached.
 */
#include "accounts/picture/ImagePicker.h"

#include "accounts/Log.h"
#include "platform/native/DeviceDialogs.h"
#include "platform/native/Permissions.h"

void ImagePicker::SelectImage()
{
    // A new tap replaces a pick still under way, so that two picks don't both reach the editor.
    m_pick.Stop();
    m_pick = StartCoroutine(CreateAndShowDialog());
}

Routine ImagePicker::CreateAndShowDialog()
{
    const auto camera = co_await DeviceDialogs::Get().ShowAlert(
        {"Camera/Gallerie", "Voulez-vous prendre une photo ou parcourir votre gallerie ?", "Caméra",
         "Gallerie"});
    // No answer ends the pick; otherwise true stands for the first button, the camera, and false
    // for the gallery.
    if (!camera)
        co_return;
    if (*camera)
        co_await GetImageFromCamera();
    else
        co_await GetImageFromGallery();
}

Routine ImagePicker::GetImageFromGallery()
{
    if (Permissions::Get().CheckOrAsk(Permission::readStorage, "gallery") == AccessStatus::Authorized)
        co_await Receive(DeviceDialogs::Get().PickPicture(), "Select image from gallery");
}

Routine ImagePicker::GetImageFromCamera()
{
    if (Permissions::Get().CheckOrAsk(Permission::camera, "camera") == AccessStatus::Authorized)
        co_await Receive(DeviceDialogs::Get().TakePhoto(), "Capture image using camera");
}

Routine ImagePicker::Receive(Task<QImage> pick, const char* action)
{
    const auto picture = co_await std::move(pick);
    if (!picture) {
        qCInfo(logAccounts) << action << "failed with error. Error:" << picture.error();
        co_return;
    }
    qCInfo(logAccounts) << action << "finished successfully.";
    PickImageFinished(*picture);
}

void ImagePicker::PickImageFinished(const QImage& picture)
{
    // A pick can succeed and still bring a null image, which the editor would take for no photo.
    if (picture.isNull())
        return;
    imageEditor->SetImage(picture);
    imageEditor->StartEditing();
}
