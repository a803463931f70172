#pragma once

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

/// One of the demo's drawings (demo/art/<name>.svg), filling `size` and cut to it: what a screen that is
/// judged by its look shows, where a test need not know the picture's pixels.
inline QImage DemoArt(const QString& name, QSize size = {800, 600})
{
    QImageReader reader(QCoreApplication::applicationDirPath() + "/demo/art/" + name + ".svg");
    const QSize drawn = reader.size().scaled(size, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(drawn);
    const QRect kept({(drawn.width() - size.width()) / 2, (drawn.height() - size.height()) / 2}, size);
    return reader.read().copy(kept).convertToFormat(QImage::Format_RGB32);
}

/// The same, as a PNG file.
inline QByteArray DemoArtPng(const QString& name, QSize size = {800, 600})
{
    QBuffer file;
    DemoArt(name, size).save(&file, "PNG");
    return file.data();
}
