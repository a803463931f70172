/*
 * Runs the default camera through a capture session that owns both the camera and the sink, and
 * sends each valid frame on as an image. Stop drops the session, which takes the rest with it.
 */
#include "platform/native/desktop/Webcam.h"

#include "platform/Platform.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

Webcam& Webcam::Get()
{
    return Platform::Get().Service<Webcam>();
}

Result<> Webcam::Start()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return Error{"The device has no camera"};

    auto session = std::make_unique<QMediaCaptureSession>();
    auto* camera = new QCamera(device, session.get());
    auto* sink = new QVideoSink(session.get());
    session->setCamera(camera);
    session->setVideoSink(sink);
    // With the session as context, the connection ends when the session does.
    connect(sink, &QVideoSink::videoFrameChanged, session.get(), [this](const QVideoFrame& frame) {
        if (frame.isValid())
            emit frameTaken(frame.toImage());
    });
    // Queued, since whoever hears of the failure stops the camera.
    connect(
        camera, &QCamera::errorOccurred, this,
        [this](QCamera::Error, const QString& reason) { emit failed({reason}); }, Qt::QueuedConnection);
    camera->start();
    // A session left from an earlier start is destroyed here.
    m_session = std::move(session);
    return {};
}
