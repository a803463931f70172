/*
 * Feeds the webcam's frames and failures to the camera screen, from the question until Close stops
 * the camera.
 */
#include "platform/native/desktop/CameraPrompt.h"

#include "platform/native/desktop/Webcam.h"

Task<QImage> CameraPrompt::Ask()
{
    auto photo = Open(m_answer);
    m_failure.reset();
    // Goes before the empty frame, since ShowFrame ignores what comes while a photo is taken and
    // the old picture would stay.
    SetTaken(false);
    ShowFrame({});

    Webcam& webcam = Webcam::Get();
    connect(&webcam, &Webcam::frameTaken, this, &CameraPrompt::ShowFrame);
    connect(&webcam, &Webcam::failed, this, &CameraPrompt::ShowFailure);
    if (const auto started = webcam.Start(); !started)
        ShowFailure(started.error());
    return photo;
}

void CameraPrompt::Close()
{
    Webcam::Get().disconnect(this);
    Webcam::Get().Stop();
    Prompt::Close();
}

void CameraPrompt::SetTaken(bool taken)
{
    m_taken = taken;
    emit stageChanged();
}

void CameraPrompt::ShowFrame(const QImage& frame)
{
    // The camera runs on after the shutter, and a later frame must not replace the photo.
    if (m_taken)
        return;
    m_picture = frame;
    emit pictureChanged();
}

void CameraPrompt::ShowFailure(const Error& error)
{
    m_failure = error;
    emit stageChanged();
}
