/*
 * Brings pictures in from the web, local files or packaged resources, and writes them out as PNG.
 * LoadTexture wraps Fetch, which obtains the data and decodes it in the background; a failure is
 * logged and also passed on to the caller.
 */
#include "jigsaw/Log.h"
#include "jigsaw/pictures/TextureUtility.h"
#include "platform/Background.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QQmlFile>

namespace {

Task<QImage> Fetch(QString path)
{
    QByteArray encoded;
    const QString file = QQmlFile::urlToLocalFileOrQrc(QUrl(path));
    // An address that is neither local nor packaged has no file path and goes to the web.
    if (file.isEmpty()) {
        const auto answer = co_await Http::Get(path);
        if (!answer)
            co_return answer.error();
        encoded = answer->body;
    }
    // The lambda holds its own copies, so it does not depend on the coroutine's variables.
    co_return co_await RunInBackground<QImage>([file, encoded]() -> Result<QImage> {
        const QImage picture = file.isEmpty() ? QImage::fromData(encoded) : QImage(file);
        if (picture.isNull())
            return Error{"It is not a picture", Error::Kind::DataProcessing};
        return picture;
    });
}

} // namespace

Result<> TextureUtility::SaveAsPNG(const QImage& texture, const QString& filename)
{
    // Encoding in memory first means that a picture that cannot be encoded leaves an earlier file
    // of that name untouched.
    QBuffer png;
    if (!texture.save(&png, "PNG"))
        return Error{"The picture cannot be encoded", Error::Kind::DataProcessing};
    return Files::Write(Platform::Get().folders().data + '/' + filename + ".png", png.data());
}

Task<QImage> TextureUtility::LoadTexture(QString path)
{
    const auto picture = co_await Fetch(path);
    if (!picture) {
        // The query of a download address holds its token.
        qCWarning(logJigsaw).noquote()
            << "Probably this is wrong external source:" << path.section('?', 0, 0);
        qCInfo(logJigsaw) << "DON'T FORGET: the path should starts from 'http://'(for online image) or from "
                             "'file://'(for local)";
        qCInfo(logJigsaw) << picture.error();
    }
    co_return picture;
}
