#pragma once

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/native/Gallery.h"
#include "platform/native/Permissions.h"
#include "platform/native/desktop/Webcam.h"

#include <QDir>

/// A phone's permissions: granted unless set otherwise.
class TestPermissions : public Permissions
{
public:
    AccessStatus Status(const QString& permission) const override
    {
        return m_statuses.value(permission, AccessStatus::Authorized);
    }

    Task<AccessStatus> Request(QString permission) override
    {
        asked << permission;
        Set(permission, answer);
        co_return answer;
    }

    void Set(const QString& permission, AccessStatus status)
    {
        m_statuses[permission] = status;
        emit changed();
    }

    QStringList asked;
    /// What the user answers when asked.
    AccessStatus answer = AccessStatus::Authorized;

private:
    QHash<QString, AccessStatus> m_statuses;
};

/// What lies outside the app on the test's device, as a member of a fixture. It lasts until a `Restart`.
/// The dialogs stay real: a test taps "camera_shoot" and "camera_keep", or the name of a file.
class TestDevice
{
public:
    TestDevice()
    {
        Platform::Get().Provide<Permissions>(permissions);
        Platform::Get().Provide<Webcam>(m_webcam);
    }

    /// Plugs in a camera that sees this. At first there is none.
    void ShowToCamera(const QImage& scene) { m_webcam->scene = scene; }
    bool IsCameraOn() const { return m_webcam->on; }

    /// The path starts at the user's home, where "pictures" is the gallery. Gives the whole path.
    static QString PutFile(const QString& path, const QByteArray& content)
    {
        const QString whole = Platform::Get().folders().home + '/' + path;
        return Files::Write(whole, content) ? whole : QString();
    }

    static QDir Album()
    {
        return {Platform::Get().folders().pictures + '/' + Gallery::album, {}, QDir::Name, QDir::Files};
    }

    const std::shared_ptr<TestPermissions> permissions = std::make_shared<TestPermissions>();

private:
    struct StillCamera : Webcam {
        Result<> Start() override
        {
            if (scene.isNull())
                return Error{"The device has no camera"};
            on = true;
            emit frameTaken(scene);
            return {};
        }
        void Stop() override { on = false; }

        QImage scene;
        bool on = false;
    };

    const std::shared_ptr<StillCamera> m_webcam = std::make_shared<StillCamera>();
};
