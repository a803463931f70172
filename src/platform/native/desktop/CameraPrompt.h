#pragma once

#include "platform/native/desktop/Prompt.h"

#include <QImage>

/// The desktop's camera screen: a live picture, the shutter, then the choice to keep the photo or take
/// another.
class CameraPrompt : public Prompt
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("See DesktopPrompts")
    Q_PROPERTY(QImage picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(bool taken READ IsTaken NOTIFY stageChanged)
    Q_PROPERTY(bool missing READ IsMissing NOTIFY stageChanged)

public:
    static CameraPrompt& Get() { return Platform::Get().Service<CameraPrompt>(); }

    Task<QImage> Ask();

    Q_INVOKABLE void Shoot() { SetTaken(!m_picture.isNull()); }
    Q_INVOKABLE void Retake() { SetTaken(false); }
    Q_INVOKABLE void Keep() { m_answer.Finish(m_picture); }
    /// Ends with the camera's failure, if it had one, and otherwise cancelled.
    Q_INVOKABLE void Leave() { Fail(m_failure.value_or(Error::Cancelled())); }

    QImage Picture() const { return m_picture; }
    bool IsTaken() const { return m_taken; }
    /// There is no camera, or it does not work.
    bool IsMissing() const { return m_failure.has_value(); }

signals:
    void pictureChanged();
    void stageChanged();

protected:
    void Close() override;

private:
    void SetTaken(bool taken);
    void ShowFrame(const QImage& frame);
    void ShowFailure(const Error& error);

    QImage m_picture;
    std::optional<Error> m_failure;
    Promise<QImage> m_answer;
    bool m_taken = false;
};
