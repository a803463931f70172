#pragma once

#include "audio/Sounds.h"
#include "support/MediaServer.h"
#include "support/UiTest.h"
#include "ui/LoadingBar.h"

/// A scene with sound services and a loading bar (`loading.bar`), and a server to fetch media from.
class MediaTest : public UiTest
{
protected:
    ~MediaTest() override { Close(); }

    void Show(const QByteArray& content)
    {
        LoadQml(
            "import Pavira.Audio; import Pavira.Media; Item { Backdrop {} SceneAudio {} InputManager {} " +
            content + " LoadingBarView { id: loading; bar.objectName: 'bar' } }");
        bar = Get<LoadingBar>("bar");
    }

    static bool IsMusicMuted() { return Sounds::Get().MusicMixer()->Gain() == 0; }

    /// Waits until the screen shows about this colour at the point.
    [[nodiscard]] bool Shows(QPoint point, QColor colour)
    {
        return WaitFor([&] {
            const QColor seen = window->grabWindow().pixelColor(point);
            return std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                       std::abs(seen.blue() - colour.blue()) <
                   70;
        });
    }

    MediaServer server;
    LoadingBar* bar = nullptr;
};
