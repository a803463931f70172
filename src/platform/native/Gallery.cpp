/*
 * Writes a picture as a PNG into the album's folder. `Save` turns away refused access and a null
 * picture at once, then leaves the search for a free name, the encoding and the writing to a
 * worker thread.
 */
#include "platform/native/Gallery.h"

#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/native/Permissions.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// A name that stays inside its folder, is not hidden, and fits any file system.
QString SafeFileName(QString name)
{
    static const QRegularExpression forbidden(R"([/\\:*?"<>|\p{C}])");
    static const QRegularExpression edges(R"(^[. ]+|[. ]+$)");
    constexpr int longest = 60;
    // The cut can come first because no later step lengthens the name. The edges go last, after
    // replaced characters have become spaces: "../a:b" turns into ".. a b", then "a b".
    name = name.left(longest).replace(forbidden, " ").simplified().remove(edges);
    return name.isEmpty() ? Gallery::album : name;
}

Result<> AddPng(const QImage& picture, const QDir& folder, const QString& name)
{
    folder.mkpath(".");
    QFile file(folder.filePath(name + ".png"));
    // `NewOnly` refuses an existing file, so finding a free name and taking it are one step. A
    // taken "a.png" leads to "a (2).png"; a failure with no such file is a real error and ends the
    // search.
    for (int copy = 2; !file.open(QIODevice::WriteOnly | QIODevice::NewOnly); ++copy) {
        if (!file.exists())
            return Error{"Cannot write " + file.fileName() + ": " + file.errorString()};
        file.setFileName(folder.filePath(name + QString(" (%1).png").arg(copy)));
    }
    if (picture.save(&file, "PNG") && file.flush())
        return {};
    // Built before `remove`, which closes the file and clears its error.
    const Error error{"Cannot write " + file.fileName() + ": " + file.errorString()};
    file.remove();
    return error;
}

} // namespace

Gallery& Gallery::Get()
{
    return Platform::Get().Service<Gallery>();
}

Task<> Gallery::Save(QImage picture, QString name)
{
    const AccessStatus access = Permissions::Get().Status(Permission::writeStorage);
    if (access == AccessStatus::Denied || access == AccessStatus::Restricted)
        co_return Error{"Access to the gallery is refused"};
    if (picture.isNull())
        co_return Error{"There is no picture to save"};

    const QString folder = Platform::Get().folders().pictures + '/' + album;
    co_return co_await RunInBackground<void>([=] { return AddPng(picture, folder, SafeFileName(name)); });
}
