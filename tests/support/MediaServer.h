#pragma once

#include "local_services/DemoFiles.h"
#include "support/TestServer.h"

#include <QMap>
#include <QStringList>

#include <condition_variable>

/// Serves small real media, and the ways in which serving goes wrong:
///
///     /red.png (200 × 100), /blue.jpg (100 × 200), /tone.wav (10.7 s), /tone.mp3 (3 s),
///     /video.mp4 (320 × 180, 3 s: red, then blue), /page.html (green), /two.pdf (orange pages)
///     /corrupt             bytes of no format
///     /truncated/<file>    breaks off after 200 bytes
///     /slow/<file>         waits for `ReleaseSlowAnswers`
///     /demo/<path>         the demo's file of that path in the bucket, such as
///     /demo/Images/art-garden/image:
///                          what a screenshot shows, where no test needs to know its pixels
///
/// Any other path is missing until it is given to `Serve`.
class MediaServer
{
public:
    MediaServer();
    ~MediaServer() { ReleaseSlowAnswers(); }

    QString Url(const QString& path = {}) const { return m_server.Url(path); }
    void Serve(const QString& path, const QByteArray& content, const char* type = "application/json",
               int status = 200);
    void ReleaseSlowAnswers();
    /// Paths with their queries, as they arrived.
    QStringList Requests() const;

private:
    struct File {
        std::string content;
        std::string type;
        int status;
    };

    void Answer(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    QMap<QString, File> m_files;
    const local::DemoFiles m_demo;
    QStringList m_requests;
    TestServer m_server;
};
