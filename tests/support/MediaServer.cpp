/*
 * Serves small generated or stored media over HTTP from memory, with the demo's files as a
 * fallback. GET requests reach Answer, which notes the target, then looks the path up under the
 * mutex that Serve also takes. A first folder of /slow/ holds the answer until it is released, and
 * /truncated/ breaks it off midway.
 */
#include "support/MediaServer.h"

#include "platform/Files.h"
#include "support/Tone.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace {

QByteArray PlainPicture(QSize size, QColor colour, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

QByteArray TwoPages()
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    QPainter painter(&pdf);
    painter.setFont(QFont("Fredoka", 30));
    for (const int page : {1, 2}) {
        painter.drawText(40, 70, QString("Page %1").arg(page));
        painter.fillRect(40, 100, pdf.width() - 80, 400, QColor(255, 160, 0));
        // The writer starts with a page already open, so only one more is added; a call after page
        // 2 would leave an empty third.
        if (page == 1)
            pdf.newPage();
    }
    // Ending the painter writes the close of the PDF, so it must come before the bytes are read.
    painter.end();
    return file.data();
}

} // namespace

MediaServer::MediaServer() : m_demo(QCoreApplication::applicationDirPath() + "/demo")
{
    Serve("/red.png", PlainPicture({200, 100}, Qt::red, "PNG"), "image/png");
    Serve("/blue.jpg", PlainPicture({100, 200}, Qt::blue, "JPEG"), "image/jpeg");
    Serve("/tone.wav", ToneWav(10.7), "audio/wav");
    Serve("/tone.mp3", *Files::Read(DATA_FOLDER "/tone.mp3"), "audio/mpeg; charset=binary");
    Serve("/video.mp4", *Files::Read(DATA_FOLDER "/red_then_blue.mp4"), "video/mp4");
    Serve("/page.html", "<body style='background: #00c060'><h1>Hello</h1></body>", "text/html");
    Serve("/two.pdf", TwoPages(), "application/pdf");
    Serve("/corrupt", QByteArray("no format at all ").repeated(300), "application/octet-stream");
    m_server.Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    // The library turns down a query that holds a second "?", as the link in a resolution request does.
    m_server.set_error_handler([this](const auto& request, auto& response) {
        // A 404 set by Answer comes through here too, and is left alone: answering again would
        // note the request twice.
        if (response.status == 400)
            Answer(request, response);
    });
}

void MediaServer::Serve(const QString& path, const QByteArray& content, const char* type, int status)
{
    const std::scoped_lock lock(m_mutex);
    // Serving a path again replaces what it held.
    m_files[path] = {content.toStdString(), type, status};
}

void MediaServer::ReleaseSlowAnswers()
{
    const std::scoped_lock lock(m_mutex);
    // The flag stays set, so slow requests that come later are not held either.
    m_released = true;
    m_release.notify_all();
}

QStringList MediaServer::Requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void MediaServer::Answer(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock lock(m_mutex);
    m_requests << QString::fromStdString(request.target);
    const QString path = QString::fromStdString(request.path);
    const bool slow = path.startsWith("/slow/");
    const bool truncated = path.startsWith("/truncated/");
    // Waiting gives up the mutex, so other requests go on meanwhile. The target is noted before
    // this, so a held request already shows in Requests.
    m_release.wait(lock, [&] { return m_released || !slow; });

    // Drops the first folder: "/slow/red.png" becomes "/red.png".
    const QString served = slow || truncated ? '/' + path.section('/', 2) : path;
    File file = m_files.value(served, {"", "text/plain", 404});
    // A file registered under /demo/ wins over the demo's own.
    if (served.startsWith("/demo/") && !m_files.contains(served)) {
        if (const auto demo = m_demo.Read(served.mid(6)))
            file = {demo->body.toStdString(), demo->contentType.toStdString(), demo->status};
    }
    // Only a successful answer turns into 206 when a range is asked for; an error keeps its
    // status.
    response.status = file.status == 200 && !request.ranges.empty() ? 206 : file.status;
    response.set_header("Accept-Ranges", "bytes");
    if (!truncated)
        return response.set_content(file.content, file.type);
    // Announces the full size but sends 200 bytes, then returns false to break off. The file is
    // captured by copy because the provider runs after this method has returned.
    response.set_content_provider(file.content.size(), file.type,
                                  [file](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(file.content.data(), 200);
                                      return false;
                                  });
}
