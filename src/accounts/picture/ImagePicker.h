#pragma once

#include "accounts/picture/ImageEditor.h"
#include "platform/Task.h"

/// Gets a photo from the camera or the gallery, for the editor. A pick whose access was still to be decided
/// ends with the request for it.
class ImagePicker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageEditor* imageEditor MEMBER imageEditor REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void SelectImage();

    ImageEditor* imageEditor = nullptr;

private:
    Routine CreateAndShowDialog();
    Routine GetImageFromGallery();
    Routine GetImageFromCamera();
    Routine Receive(Task<QImage> pick, const char* action);
    void PickImageFinished(const QImage& picture);

    RoutineHandle m_pick;
};
