#pragma once

#include "platform/Result.h"

#include <QImage>
#include <QObject>

/// The frames of the desktop's camera, through Qt Multimedia.
class Webcam : public QObject
{
    Q_OBJECT

public:
    static Webcam& Get();

    /// Fails when there is no camera.
    virtual Result<> Start();
    virtual void Stop() { m_session.reset(); }

signals:
    void frameTaken(const QImage& frame);
    void failed(const Error& error);

private:
    std::unique_ptr<QObject> m_session;
};
