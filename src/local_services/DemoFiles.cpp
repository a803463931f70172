/*
 * Finds the file behind a bucket path and gives it out as a reply or as a picture. Both ways start
 * at Locate, whose empty answer means there is no such file, and both draw SVG files through
 * Render, so drawings leave here as pixels.
 */
#include "local_services/DemoFiles.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QMimeDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

constexpr int smallestSide = 512;

/// With a `longSide` of 0, at the drawing's own size unless that is small.
QImage Render(const QString& file, int longSide = 0)
{
    QSvgRenderer drawing(file);
    if (!drawing.isValid())
        return {};
    const QSize own = drawing.defaultSize();
    // A 200 by 100 drawing comes out at 512 by 256, and one of 1000 by 500 keeps its size.
    const int side = longSide > 0 ? longSide : std::max({own.width(), own.height(), smallestSide});

    QImage picture(own.scaled(side, side, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    return picture;
}

} // namespace

bool StaysInItsFolder(const QString& path)
{
    // Refuses control characters, backslashes, colons, and any segment that is empty, "." or "..",
    // hence also an empty path and a leading, trailing or doubled slash.
    static const QRegularExpression unsafe(R"([\p{Cc}\\:]|(\A|/)\.{0,2}(/|\z))");
    return path.isValidUtf16() && !path.contains(unsafe);
}

Result<Reply> DemoFiles::Read(const QString& path) const
{
    const QString file = Locate(path);
    if (file.isEmpty())
        return Refusal(404, "No file " + path);

    if (file.endsWith(".svg")) {
        constexpr int quickCompression = 80;
        QBuffer png;
        // A broken drawing renders to a null image, which cannot be saved, so it ends here too.
        if (!Render(file).save(&png, "PNG", quickCompression))
            return Error{"Cannot draw " + file};
        return Reply{200, "image/png", png.data()};
    }
    const auto content = Files::Read(file);
    if (!content)
        return content.error();
    return Reply{200, QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().toLatin1(),
                 *content};
}

QImage DemoFiles::Draw(const QString& path, int longSide) const
{
    return Render(Locate(path), longSide);
}

QString DemoFiles::Locate(const QString& path) const
{
    if (m_folder.isEmpty() || !StaysInItsFolder(path))
        return {};

    static const QRegularExpression drawing(R"(\AImages/(art|icon)-([^/]+)/image\z)");
    if (const auto match = drawing.match(path); match.hasMatch()) {
        const QString file =
            (match.captured(1) == "art" ? m_folder + "/art/" : ":/img/icons/") + match.captured(2) + ".svg";
        return QFile::exists(file) ? file : QString();
    }

    const QFileInfo wanted(m_folder + "/storage/" + path);
    // The path lacks the extension: "a/b" finds "b.png" in a. Only the last suffix is dropped, so
    // "b.c.png" answers to "b.c".
    for (const QFileInfo& file : wanted.dir().entryInfoList(QDir::Files)) {
        if (file.completeBaseName() == wanted.fileName())
            return file.filePath();
    }
    return {};
}
