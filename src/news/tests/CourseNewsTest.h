#pragma once

#include "news/course/ActualityHandler.h"
#include "support/DemoArt.h"
#include "support/MediaServer.h"
#include "support/TestCloud.h"
#include "support/UiTest.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

/// The news course of the local services, "news" in the class "news", and a server of real media.
class CourseNewsTest : public UiTest
{
protected:
    CourseNewsTest()
    {
        cloud.SignIn();
        QFile tone(DATA_FOLDER "/tone.mp3");
        if (!tone.open(QIODevice::ReadOnly))
            throw std::runtime_error("No tone to play");
        cloud.PutFile("Audio/chant/audio", tone.readAll(), "audio/mpeg");
        cloud.PutFile("PDF/livret/pdf", "%PDF-1.4", "application/pdf");
        cloud.PutFile("Images/cover/image", DemoArtPng("garden", {320, 200}), "image/png");
        SetCourse("2026-12-01T09:00:00Z", {});
    }
    ~CourseNewsTest() override { Close(); }

    void SetCourse(const QString& updatedAt, const QStringList& gamesOrder)
    {
        cloud.Put("Courses/news", {{"classroomId", "news"},
                                   {"updatedAt", QDateTime::fromString(updatedAt, Qt::ISODate)},
                                   {"gamesOrder", gamesOrder}});
    }

    /// A game of the news course; `members` are JSON members, each followed by a comma. In them "@/" is the
    /// root of `media`.
    void AddGame(const QString& id, const QString& members)
    {
        cloud.PutJson(
            "Games/" + id,
            QString(R"({%1 "courseId": "news"})").arg(members).replace("@/", media.Url("/")).toUtf8());
    }

    /// A scene with sound and a browser, and `content` in it.
    void ShowScene(const QByteArray& content)
    {
        LoadQml("import Pavira.Audio; import Pavira.Media; import Pavira.News\n"
                "Item { Backdrop {} SceneAudio {} InputManager {}\n" +
                content + "\nBrowser {} }");
    }

    TestCloud cloud;
    MediaServer media;
};
