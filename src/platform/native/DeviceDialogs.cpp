/*
 * Answers each device dialog on a desktop by passing it to a prompt, and turns the prompt's result
 * into what the caller asked for. A photo needs camera access first, and a chosen picture is
 * decoded on a worker thread, away from the interface. When an awaited step fails or is cancelled,
 * its error is returned and the later steps don't run.
 */
#include "platform/native/DeviceDialogs.h"

#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/native/Permissions.h"
#include "platform/native/desktop/AlertPrompt.h"
#include "platform/native/desktop/CameraPrompt.h"
#include "platform/native/desktop/FilePrompt.h"

#include <QImageReader>

namespace {

Result<QImage> ReadPicture(const QString& path)
{
    QImageReader reader(path);
    // Goes by the bytes, not the extension: a PNG named ".jpg" still opens.
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file, as cameras write it, so that the picture comes
    // out upright.
    reader.setAutoTransform(true);
    if (QImage picture = reader.read(); !picture.isNull())
        return picture;
    return Error{"Cannot read " + path + ": " + reader.errorString(), Error::Kind::DataProcessing};
}

class DesktopDialogs : public DeviceDialogs
{
public:
    Task<bool> ShowAlert(Alert alert) override { return AlertPrompt::Get().Ask(std::move(alert)); }

    Task<QImage> TakePhoto() override
    {
        if (const auto allowed = co_await Permissions::Get().Require(Permission::camera); !allowed)
            co_return allowed.error();
        co_return co_await CameraPrompt::Get().Ask();
    }

    Task<QImage> PickPicture() override
    {
        const auto path =
            co_await FilePrompt::Get().Ask({"image/png", "image/jpeg"}, Platform::Get().folders().pictures);
        if (!path)
            co_return path.error();
        co_return co_await RunInBackground<QImage>([path = *path] { return ReadPicture(path); });
    }

    Task<QString> PickFile(QStringList mimeTypes) override
    {
        return FilePrompt::Get().Ask(mimeTypes, Platform::Get().folders().home);
    }
};

} // namespace

DeviceDialogs& DeviceDialogs::Get()
{
    return Platform::Get().Service<DeviceDialogs, DesktopDialogs>();
}
