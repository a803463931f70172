#pragma once

#include "platform/Background.h"
#include "platform/Behaviour.h"

#include <QTimer>
#include <QVideoSink>

class QMediaPlayer;

/// Plays the video at an address. It holds a decoder only from `Prepare` or `Play` until its address changes,
/// it fails or it stops being active, so a screen may carry many idle ones.
class VideoPlayer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ Url WRITE SetUrl NOTIFY stateChanged)
    Q_PROPERTY(bool isPrepared READ IsPrepared NOTIFY stateChanged)
    Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY stateChanged)
    Q_PROPERTY(QSize size READ Size NOTIFY stateChanged)
    Q_PROPERTY(double volume READ Volume WRITE SetDirectAudioVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool playOnAwake MEMBER playOnAwake)

public:
    explicit VideoPlayer(QObject* parent = nullptr);
    ~VideoPlayer() override;

    QString Url() const { return m_url; }
    /// Another address unloads the video; the same one changes nothing.
    void SetUrl(const QString& url);

    /// Opens the address, and ends in `prepareCompleted` or `errorReceived`.
    Q_INVOKABLE void Prepare();
    /// Prepares first if need be.
    Q_INVOKABLE void Play();
    /// Of a video that has not played yet, this shows the first frame.
    Q_INVOKABLE void Pause();
    /// Goes back to the start, and stays prepared.
    Q_INVOKABLE void Stop();
    /// Sends the frames to the sink of a `VideoOutput`.
    Q_INVOKABLE void ShowOn(QObject* videoSink);

    bool IsPrepared() const { return m_prepared; }
    /// True from `Play` on, even while the video is still being prepared.
    bool IsPlaying() const { return m_playing; }
    /// In seconds.
    double Length() const;
    double Time() const;
    /// Ends in `seekCompleted`.
    void SetTime(double seconds);
    /// In pixels.
    QSize Size() const;
    double Volume() const { return m_volume; }
    void SetDirectAudioVolume(double volume);

    /// Plays each time the player becomes active.
    bool playOnAwake = false;

signals:
    void stateChanged();
    void volumeChanged();
    void timeChanged();
    void prepareCompleted();
    void seekCompleted();
    /// The video played to its end.
    void finished();
    /// The video cannot be opened or broke off, and was unloaded. A preparation that is given up ends so too.
    void errorReceived(const Error& error);

protected:
    void OnEnable() override;
    void OnDisable() override { Unload(Error::Cancelled()); }

private:
    void FollowStatus();
    void ShowFrame(const QVideoFrame& frame);
    void EndSeek();
    void Retire();
    void Unload(const Error& reason);

    QString m_url;
    QPointer<QMediaPlayer> m_decoder;
    QPointer<QVideoSink> m_screen;
    QTimer m_patience;
    std::optional<BackgroundWork> m_preparing;
    double m_volume = 1;
    bool m_prepared = false;
    bool m_playing = false;
    bool m_seeking = false;
};
